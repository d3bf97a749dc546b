#pragma once

#include "content/builder/core/Files.h"
#include "content/builder/graphics/Bitmap.h"
#include "content/builder/objects/ObjectSet.h"

using RsvgHandle = struct _RsvgHandle;

namespace content {

/// A drawing that can be rendered at any scale, by one thread at a time. It has a width and a height in
/// pixels, and refers to nothing outside itself but objects of the set: `<use href="noto:red-apple" …/>`.
/// What is wrong with it throws.
class Svg {
public:
    /// Hides the machine's fonts from <text>, for the whole process. Call it before anything is drawn.
    static void useOnlyFonts(const std::vector<Path>& files);

    Svg(std::string_view text, const ObjectSet& objects);

    double width() const { return _width; }
    double height() const { return _height; }

    /// Draws from the canvas's origin, under its transform.
    void draw(cairo_t* canvas) const;
    /// On a bitmap of its size times the scale, rounded up, which must be small enough for a texture.
    Bitmap render(double scale = 1) const;

private:
    std::shared_ptr<RsvgHandle> _handle;
    double _width = 0;
    double _height = 0;
};

}  // namespace content
