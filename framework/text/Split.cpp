/*
 * Cuts texts into fields and reads the numbers that fields begin with. The list parsers run each
 * field through the same number reader as the single readers, so a field without a number still
 * adds a 0 and the positions in the list are kept.
 */
#include "framework/text/Split.h"

#include <charconv>
#include <cmath>

#include "engine/io/TextValues.h"

namespace qelvar {

namespace {

template <class Number>
Number leadingNumber(std::string_view text) {
    text = engine::trimmed(text);
    // `std::from_chars` accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    // The 0 stays when there is no number or it does not fit, for `std::from_chars` then leaves
    // its target alone.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // For a float, "inf" and "nan" are read as numbers too.
    return std::isfinite(number) ? number : 0;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    for (size_t start = 0; start < text.size();) {
        // Without a further delimiter the field runs to the end, and the next start lies past it.
        // So "a,,b," gives "a", "" and "b".
        const size_t end = std::min(text.find(delimiter, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

int leadingInt(std::string_view text) {
    return leadingNumber<int>(text);
}

float leadingFloat(std::string_view text) {
    return leadingNumber<float>(text);
}

void parseInts(std::string_view text, char separator, std::vector<int>& out) {
    for (const std::string& field : split(text, separator)) out.push_back(leadingInt(field));
}

void parseFloats(std::string_view text, std::vector<float>& out) {
    for (const std::string& field : split(text, ',')) out.push_back(leadingFloat(field));
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string lowerCased(std::string text) {
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return text;
}

}  // namespace qelvar
