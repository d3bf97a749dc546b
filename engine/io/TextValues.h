#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// Without the white space at its ends.
std::string_view trimmed(std::string_view text);

/// Nothing unless the whole text is one finite number that fits the type. An integer may be given a base.
/// The locale plays no part.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, auto... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Reads "#rrggbb".
std::optional<Color> parseHexColor(std::string_view text);
/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseHexColorWithAlpha(std::string_view text);

}  // namespace engine
