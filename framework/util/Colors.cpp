/*
 * Reads colours from their hexadecimal notation and converts sRGB colours to CIE L*a*b*. The
 * conversion goes from gamma-coded channels to linear light, then to XYZ relative to daylight
 * white, then through a cube-root curve to lightness and two colour axes.
 */
#include "framework/util/Colors.h"

#include <cmath>

#include "engine/io/TextValues.h"

namespace qelvar {

using namespace engine;

namespace {

/// Undoes the gamma of sRGB.
double linearLight(double channel) {
    // Near black the curve is a straight line. Above that, 0.5 gives about 0.214.
    return channel > 0.04045 ? std::pow((channel + 0.055) / 1.055, 2.4) : channel / 12.92;
}

/// How bright the eye finds this share of white.
double perceived(double share) {
    // The straight piece gives 16/116 for black, which makes the lightness 116 * 16/116 - 16 = 0.
    return share > 0.008856 ? std::cbrt(share) : 7.787 * share + 16.0 / 116;
}

}  // namespace

Color toColor4B(std::string_view text) {
    if (!text.starts_with('#')) return kWhite;
    const std::string_view digits = text.substr(1);
    const auto number = parseNumber<uint32_t>(digits, 16);
    if (!number) return kWhite;

    const auto byte = [&](int index) { return static_cast<uint8_t>(*number >> (8 * index)); };
    const auto doubledDigit = [&](int index) {
        // Multiplying by 0x11 doubles a digit: 0x8 becomes 0x88, so "#f80" reads as 255, 136, 0.
        return static_cast<uint8_t>((*number >> (4 * index) & 0xF) * 0x11);
    };
    // The form follows from the count of digits, since the number itself does not show leading
    // zeros.
    switch (digits.size()) {
        case 3: return {doubledDigit(2), doubledDigit(1), doubledDigit(0)};
        case 6: return {byte(2), byte(1), byte(0)};
        case 8: return {byte(2), byte(1), byte(0), byte(3)};
        default: return kWhite;
    }
}

LabColor rgb2lab(FloatColor color) {
    const double r = linearLight(color.r);
    const double g = linearLight(color.g);
    const double b = linearLight(color.b);
    // CIE XYZ, as shares of daylight white.
    const double x = perceived((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = perceived(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = perceived((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    // White has a y of 1 and so a lightness of 100. Greys have nearly equal x, y and z, which
    // leaves both axes near 0.
    return {static_cast<float>(116 * y - 16), static_cast<float>(500 * (x - y)),
            static_cast<float>(200 * (y - z)), color.a};
}

}  // namespace qelvar
