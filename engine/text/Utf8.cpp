/*
 * Converts, counts and cuts UTF-8 text, finding characters by their first bytes and leaving repair
 * and coding to GLib.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace engine {
namespace {

// Bytes of the form 10xxxxxx continue a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string repairUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which must not reach GLib.
    if (text.empty()) return {};
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result = valid;
    g_free(valid);
    return result;
}

std::string encodeUtf8(char32_t character) {
    char bytes[6];
    // GLib writes up to six bytes without a final zero, so the returned length is needed.
    return std::string(bytes, g_unichar_to_utf8(character, bytes));
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char& byte : text) {
        if (startsCharacter(byte)) characters += g_utf8_get_char(&byte);
    }
    return characters;
}

size_t countCharacters(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

std::string_view firstCharacters(std::string_view text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The count falls only at first bytes: two characters of "aéb" end at offset 3.
        if (startsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace engine
