/*
 * Converts colours between "#rrggbb" text and parts from 0 to 1, and shifts them towards light or
 * shade.
 */
#include "content/builder/pictures/source/Color.h"

#include <cmath>
#include <cstdio>

namespace content {

std::optional<Rgb> Rgb::parse(const std::string& text) {
    // With the length and digits checked here, std::stoi below cannot throw.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        return std::nullopt;
    }
    const auto part = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return Rgb{part(1), part(3), part(5)};
}

std::string Rgb::text() const {
    // Rounds rather than cuts off, so that parsed text comes back with the same values.
    const auto byte = [](double part) { return static_cast<unsigned char>(std::lround(part * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(red), byte(green), byte(blue));
    return text;
}

Rgb Rgb::lit(double share) const {
    // A share of 0 picks the dark goal but mixes in nothing of it. Black at 0.2 becomes (0.2, 0.2,
    // 0.18).
    const Rgb goal = share > 0 ? Rgb{1, 1, 0.9} : Rgb{0.12, 0.1, 0.22};
    share = std::abs(share);
    return {std::lerp(red, goal.red, share), std::lerp(green, goal.green, share),
            std::lerp(blue, goal.blue, share)};
}

}  // namespace content
