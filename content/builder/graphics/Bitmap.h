#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace content {

/// Whole pixels, from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// Pixels in memory as Cairo has them: 0xAARRGGBB, premultiplied, the top row first.
class Bitmap {
public:
    using Pixel = uint32_t;

    Bitmap() = default;
    /// All clear.
    Bitmap(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Pixel at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Draws on this bitmap, which must outlive it.
    Canvas canvas();

    /// For painting this bitmap on a canvas. The bitmap must outlive it.
    Pattern pattern() const;

    /// The smallest box around all that is not clear. Of a bitmap that is all clear, its first pixel.
    Box visibleBox() const;

    /// Puts a part of `source` here, with its corner at (x, y). Where the part reaches beyond the source,
    /// the source's edge is repeated.
    void copy(const Bitmap& source, const Box& part, int x, int y);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace content
