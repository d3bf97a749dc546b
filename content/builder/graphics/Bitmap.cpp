/*
 * Holds pixels in memory that Cairo draws on and reads from directly, without copies. Canvases and
 * patterns therefore point into the bitmap, which must outlive them.
 */
#include "content/builder/graphics/Bitmap.h"

#include <algorithm>

namespace content {

Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

Canvas Bitmap::canvas() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(_pixels.data()), CAIRO_FORMAT_ARGB32, _width, _height,
        _width * static_cast<int>(sizeof(Pixel)));
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // Drops only our own reference; the canvas keeps the surface alive.
    cairo_surface_destroy(surface);
    return canvas;
}

Pattern Bitmap::pattern() const {
    // Cairo has no surfaces that are only read.
    const Canvas canvas = const_cast<Bitmap*>(this)->canvas();
    // The pattern holds the surface after this canvas is gone.
    return {cairo_pattern_create_for_surface(cairo_get_target(canvas.get())), cairo_pattern_destroy};
}

// `right` and `bottom` lie one past the last visible pixel: a lone one at (3, 5) gives {3, 5, 1,
// 1}. A bitmap with nothing visible gives one pixel, never an empty box.
Box Bitmap::visibleBox() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{0, 0, 1, 1};
}

// Parts beyond the source repeat its edge pixels: with `part.x` at -1, the first two columns both
// show column 0. The target is not clamped, so the part must fit there.
void Bitmap::copy(const Bitmap& source, const Box& part, int x, int y) {
    for (int row = 0; row < part.height; ++row) {
        const int sourceY = std::clamp(part.y + row, 0, source._height - 1);
        for (int column = 0; column < part.width; ++column) {
            at(x + column, y + row) = source.at(std::clamp(part.x + column, 0, source._width - 1), sourceY);
        }
    }
}

}  // namespace content
