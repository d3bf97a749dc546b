#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace qelvar {

/// Reads "#rgb", "#rrggbb" or, with the alpha first, "#aarrggbb". Anything else is opaque white.
engine::Color toColor4B(std::string_view text);

/// An sRGB colour whose channels run from 0 to 1.
struct FloatColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

/// A colour in CIE L*a*b*, where distances follow what the eye sees.
struct LabColor {
    float lightness = 0;
    float a = 0;
    float b = 0;
    float alpha = 1;
};

LabColor rgb2lab(FloatColor color);

}  // namespace qelvar
