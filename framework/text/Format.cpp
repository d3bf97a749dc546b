/*
 * Expands printf-like placeholders without calling printf, so the format never decides how an
 * argument is read from memory. `formatTextWith` eats the format from the front: `readPlaceholder`
 * parses what follows a percent sign, and `ArgumentList` picks the argument, converts it by its
 * real type and pads it. A step that cannot go on gives nullopt, which the loop turns into a plain
 * percent sign, and the characters behind it pass as ordinary text. Two small helpers cut UTF-8
 * text and write a byte in hexadecimal.
 */
#include "framework/text/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>

namespace qelvar {

namespace {

/// The most that a position, a width or a precision can be, so that no format can ask for a huge text.
constexpr size_t kLargestCount = 99;
// As in C, so 1.5 with a bare "%f" becomes "1.500000".
constexpr int kDefaultPrecision = 6;

/// %[position$][flags][width][.precision]conversion
struct Placeholder {
    /// From 1.
    std::optional<size_t> position;
    bool padsWithZeros = false;
    bool alignsLeft = false;
    size_t width = 0;
    std::optional<int> precision;
    char conversion = 0;
    /// Of all that follows the percent sign.
    size_t length = 0;
};

bool skip(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

/// 0 when the text does not start with a count that is allowed, and then nothing is taken.
size_t takeCount(std::string_view& text) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Leaving a count above 99 in the text makes the whole placeholder fail: for "100d" the parser
    // then meets "1" where it needs a conversion letter.
    if (error != std::errc() || count > kLargestCount) return 0;
    text.remove_prefix(end - text.data());
    return count;
}

// Reads from a copy, because digits are a position only if "$" follows. "2$d" gives position 2,
// while "5d" stays untouched and its 5 is read later as the width.
std::optional<size_t> takePosition(std::string_view& text) {
    std::string_view rest = text;
    const size_t position = takeCount(rest);
    if (position == 0 || !skip(rest, '$')) return std::nullopt;
    text = rest;
    return position;
}

std::optional<Placeholder> readPlaceholder(const std::string_view afterPercent) {
    std::string_view rest = afterPercent;
    Placeholder placeholder{.position = takePosition(rest)};
    // Leading zeros are taken as flags before the width is read, so "010d" means zero padding to a
    // width of 10.
    while (rest.starts_with('0') || rest.starts_with('-')) {
        (rest.front() == '0' ? placeholder.padsWithZeros : placeholder.alignsLeft) = true;
        rest.remove_prefix(1);
    }
    placeholder.width = takeCount(rest);
    // A point without digits means precision 0, as in printf.
    if (skip(rest, '.')) placeholder.precision = static_cast<int>(takeCount(rest));

    // A precision is allowed for "f" alone, so "%.2d" stays in the text as written.
    const std::string_view conversions = placeholder.precision ? "f" : "sdf";
    if (rest.empty() || conversions.find(rest.front()) == conversions.npos) return std::nullopt;
    placeholder.conversion = rest.front();
    // `rest` still begins with the conversion letter, hence the 1. For "5d" that is 2 - 1 + 1 = 2.
    placeholder.length = afterPercent.size() - rest.size() + 1;
    return placeholder;
}

std::string fixedPoint(double number, int precision) {
    constexpr size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 1;
    // Room for the longest result: 3 for the sign, the point and the literal's terminator, 309
    // digits before the point and 99 after it, 411 in all. That is why the error code of
    // `to_chars` is not looked at.
    std::array<char, sizeof "-." + kLongestWholePart + kLargestCount> text;
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, precision);
    return {text.data(), result.ptr};
}

/// Nothing for an argument of another type than the placeholder's.
std::optional<std::string> convert(const Placeholder& placeholder, const FormatArgument& argument) {
    const auto* text = std::get_if<std::string_view>(&argument.value);
    const auto* integer = std::get_if<int64_t>(&argument.value);
    const auto* real = std::get_if<double>(&argument.value);
    if (text && placeholder.conversion == 's') return std::string(*text);
    if (integer && placeholder.conversion == 'd') return std::to_string(*integer);
    if (real && placeholder.conversion == 'f') {
        return fixedPoint(*real, placeholder.precision.value_or(kDefaultPrecision));
    }
    return std::nullopt;
}

std::string padded(std::string text, const Placeholder& placeholder) {
    // The width counts bytes, not characters. Taking the minimum first keeps the unsigned
    // subtraction from wrapping when the text is longer than the width.
    const size_t lack = placeholder.width - std::min(placeholder.width, text.size());
    if (placeholder.alignsLeft) return text.append(lack, ' ');
    if (!placeholder.padsWithZeros || placeholder.conversion == 's') return text.insert(0, lack, ' ');
    // Zeros go behind a minus sign: -5 at width 4 becomes "-005".
    return text.insert(text.starts_with('-') ? 1 : 0, lack, '0');
}

/// Hands out the arguments: by position, or in turn to the placeholders that have none.
class ArgumentList {
public:
    explicit ArgumentList(std::span<const FormatArgument> arguments) : _arguments(arguments) {}

    std::optional<std::string> textFor(const Placeholder& placeholder) {
        // `takePosition` never gives 0, so the subtraction cannot wrap. A position leaves `_next`
        // alone: "%2$s %s" takes the second argument and then the first.
        const size_t index = placeholder.position ? *placeholder.position - 1 : _next++;
        if (index >= _arguments.size()) return std::nullopt;
        const auto text = convert(placeholder, _arguments[index]);
        return text ? std::optional(padded(*text, placeholder)) : std::nullopt;
    }

private:
    std::span<const FormatArgument> _arguments;
    size_t _next = 0;
};

bool continuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first one have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    ArgumentList list(arguments);
    std::string result;
    for (size_t percent; (percent = format.find('%')) != format.npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        // For "%%" the second sign is taken here, and the missing placeholder then yields one "%".
        // Inserted text goes to `result` and is not scanned again, so a percent sign inside an
        // argument starts nothing.
        const auto placeholder = skip(format, '%') ? std::nullopt : readPlaceholder(format);
        const auto text = placeholder ? list.textFor(*placeholder) : std::nullopt;
        result += text.value_or("%");
        if (text) format.remove_prefix(placeholder->length);
    }
    return result.append(format);
}

std::string truncated(std::string text, size_t maxBytes) {
    // Past this line `text[maxBytes]` exists. It is the first byte to go, and while it continues a
    // character the cut moves left: "aé" has 3 bytes, and a limit of 2 leaves "a".
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
    text.resize(maxBytes);
    return text;
}

std::string toHexByte(uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // 47 gives 47 / 16 = 2 and 47 % 16 = 15, so "2F".
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

}  // namespace qelvar
