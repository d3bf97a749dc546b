/*
 * Reads colours and trims text; the colour readers pass hexadecimal digits to `parseNumber`, which
 * refuses signs and stray characters.
 */
#include "engine/io/TextValues.h"

namespace engine {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // For " a b ", `first` is 1 and the last is 3, so 3 characters are kept: "a b".
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::optional<Color> parseHexColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    const auto rgb = parseNumber<uint32_t>(text.substr(1), 16);
    if (!rgb) return std::nullopt;
    // "#ff8000" gives 0xff8000: the shifts leave 0xff and 0xff80, and the casts keep the low
    // bytes, so 255, 128 and 0.
    return Color{static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8),
                 static_cast<uint8_t>(*rgb)};
}

std::optional<Color> parseHexColorWithAlpha(std::string_view text) {
    // Other lengths go to the short form, which refuses all but seven characters.
    if (text.size() != 9) return parseHexColor(text);
    const auto color = parseHexColor(text.substr(0, 7));
    const auto alpha = parseNumber<uint8_t>(text.substr(7), 16);
    if (!color || !alpha) return std::nullopt;
    return color->withAlpha(*alpha);
}

}  // namespace engine
