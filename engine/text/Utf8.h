#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text with a replacement character for each byte that is zero or no part of a UTF-8 character.
std::string repairUtf8(std::string_view text);

std::string encodeUtf8(char32_t character);

// These take valid UTF-8. A character is a code point.
std::u32string decodeUtf8(std::string_view text);
size_t countCharacters(std::string_view text);
std::string_view firstCharacters(std::string_view text, size_t count);

}  // namespace engine
