#pragma once

#include "content/builder/graphics/Bitmap.h"
#include "content/builder/pictures/source/Geometry.h"
#include "content/builder/pictures/source/Library.h"

namespace content {

/// Pixels of a look to one point. It is also the largest zoom, at which everything is thus still sharp.
inline constexpr int kResolution = 2;

/// A drawing as it goes on the sheet.
struct Look {
    Point size() const { return Point{1.0 * bitmap.width(), 1.0 * bitmap.height()} * (1.0 / kResolution); }
    /// Whether it hides what is behind this point of it.
    bool covers(Point point) const;

    /// Unique in its picture.
    std::string name;
    const Element* thing = nullptr;
    Bitmap bitmap;
    /// The point that stands on the ground, from the top left.
    Point anchor;
};

/// Draws each look of a picture once, and keeps it.
class Looks {
public:
    explicit Looks(const Library& library) : _library(library) {}

    const Look& standing(const Variant& variant);
    /// With its shadow, which the ground cannot hold for what moves about.
    const Look& travelling(const Variant& variant);
    /// Sheared so that its foot runs along `run`, with its anchor in the middle of that.
    const Look& spanning(const Variant& variant, Point run);
    /// `size` is that of the drawing's longer side. It is padded to be easy to tap, and anchored in the
    /// middle.
    const Look& hidden(const Variant& variant, double size);

private:
    template <class Draw>
    const Look& remembered(const Variant& variant, const std::string& suffix, const Draw& draw);

    const Library& _library;
    std::map<std::string, Look> _looks;
};

}  // namespace content
