#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace tests {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kYellow{255, 255, 0};

/// The colour, not premultiplied, of the pixel in this column and row from the top left.
using Pattern = std::function<engine::Color(int column, int row)>;

engine::RefPtr<engine::Image> patternImage(int width, int height, const Pattern& pattern);
engine::RefPtr<engine::Image> solidImage(int width, int height, engine::Color color);
/// Red and green in the top half, blue and yellow below: it shows any turn or flip.
engine::RefPtr<engine::Image> quartersImage(int width, int height);
/// A disc that touches the edges, clear around it.
engine::RefPtr<engine::Image> discImage(int diameter, engine::Color color);

engine::RefPtr<engine::Texture> solidTexture(int width, int height, engine::Color color);
engine::RefPtr<engine::Texture> quartersTexture(int width, int height);

engine::Bytes pngBytes(const engine::Image& image);
/// Lossless; right for pixels that are opaque or clear.
engine::Bytes webpBytes(const engine::Image& image);

/// Draws the running scene as it is; no time passes.
engine::RefPtr<engine::Image> screenshot();

/// The pixel of a screenshot just above and right of a design point.
engine::Color colorAt(const engine::Image& shot, engine::Vec2 point);
/// The same in a new screenshot.
engine::Color colorAt(engine::Vec2 point);

}  // namespace tests
