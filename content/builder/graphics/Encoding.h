#pragma once

// Bitmaps as the bytes of image files. Both formats hold colours that are not premultiplied; the engine
// multiplies again as it loads, and so gets back the bitmap's pixels.

#include <string>

#include "content/builder/graphics/Bitmap.h"

namespace content {

/// The longest side of a texture that every device takes.
inline constexpr int kMaxTextureSide = 4096;

std::string encodePng(const Bitmap& bitmap);
/// Lossy colours are for large, busy images: they are quicker to make and far smaller. Alpha is always exact.
enum class Colors { Exact, Lossy };

std::string encodeWebp(const Bitmap& bitmap, Colors colors = Colors::Exact);

}  // namespace content
