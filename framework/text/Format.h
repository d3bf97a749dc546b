#pragma once

// Formatting that is safe with a format that comes from data, such as a translation.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qelvar {

/// One argument of `formatText`. It does not own a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// As printf does "%s" (any text), "%d" (any integer), "%f" (float or double) and "%%", with a position as in
/// "%2$d", the flags "0" and "-", a width, and a precision for "%f". Anything else stays as it is written,
/// and so does a placeholder whose argument is missing or of another type. The locale plays no part.
template <class... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    return formatTextWith(format, {FormatArgument(arguments)...});
}

/// At most `maxBytes` of the text, never cut inside a character.
std::string truncated(std::string text, size_t maxBytes);

/// `formatText`, cut at 127 bytes.
template <class... Args>
std::string to_string(std::string_view format, const Args&... arguments) {
    return truncated(formatText(format, arguments...), 127);
}

/// Two upper-case hexadecimal digits.
std::string toHexByte(uint8_t byte);

}  // namespace qelvar
