#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct TextStyle {
    /// The path of a ".ttf" asset, or the name of a system font (see `Fonts`).
    std::string font;
    /// The height of an em, in points.
    float size = 12;
    Color color;
};

enum class TextAlign { Left, Center, Right };

/// Where a line starts that leaves `spareWidth` of its box free.
constexpr float alignedStart(TextAlign align, float spareWidth) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Center ? spareWidth / 2 : spareWidth;
}

struct ParagraphStyle {
    /// Lines wrap at this width and are aligned in it. At 0 the longest line gives the width.
    float width = 0;
    TextAlign align = TextAlign::Left;
    /// At 0 each line is as high as its fonts ask.
    float lineHeight = 0;
    /// Added between lines; it may be negative.
    float lineSpacing = 0;
};

struct TextOutline {
    Color color;
    /// How far it reaches beyond the letters, in points.
    float width = 1;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color;
    Vec2 offset;

    bool operator==(const TextShadow&) const = default;
};

/// These are drawn around the letters and take no room in the layout.
struct TextEffects {
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
};

/// Keeps a length that came from a data file within what fonts and layouts can count. Not a number gives 0.
inline float limitLength(float length, float limit) {
    return std::isnan(length) ? 0 : std::clamp(length, -limit, limit);
}

}  // namespace engine
