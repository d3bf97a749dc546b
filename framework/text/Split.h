#pragma once

// Taking texts apart, and reading numbers from them. The locale plays no part.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qelvar {

/// Every delimiter ends a field, even an empty one. What follows the last is a field unless it is empty.
std::vector<std::string> split(std::string_view text, char delimiter);

template <class OutputIterator>
void split(std::string_view text, char delimiter, OutputIterator out) {
    std::ranges::move(split(text, delimiter), out);
}

// The decimal number that the text starts with, after any white space; 0 when there is none, or it does not
// fit.
int leadingInt(std::string_view text);
float leadingFloat(std::string_view text);

// These append the leading number of every field.
void parseInts(std::string_view text, char separator, std::vector<int>& out);
/// The fields are separated by commas.
void parseFloats(std::string_view text, std::vector<float>& out);

/// What is put in is not searched again. An empty `from` changes nothing.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

/// Changes only the letters of ASCII.
std::string lowerCased(std::string text);

}  // namespace qelvar
