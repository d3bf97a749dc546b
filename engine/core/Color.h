#pragma once

#include <cstdint>

namespace engine {

/// Eight bits a channel, not premultiplied. White unless told otherwise.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The product of two channels, where 255 stands for 1.
constexpr uint8_t multiplyChannels(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

/// One colour tinted by another.
constexpr Color operator*(Color x, Color y) {
    return {multiplyChannels(x.r, y.r), multiplyChannels(x.g, y.g), multiplyChannels(x.b, y.b),
            multiplyChannels(x.a, y.a)};
}

}  // namespace engine
