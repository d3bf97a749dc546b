// Pictures as the game will show them, for thumbnails and previews.
#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

struct View {
    Bounds window = kPicture;
    double zoom = 1;
    /// Whose hidden objects are shown, if any.
    std::optional<size_t> round = {};
    bool ringsPlaces = false;
    /// Things of another mode, drawn in their turn among the rest, and ringed with the places.
    std::vector<const Item*> others = {};
};

/// What the list of pictures shows: the surroundings of the source's "cover".
View thumbnailOf(const Picture& picture);

/// A window of this size, as nearly around the point as the picture's edges allow.
Bounds windowAround(Point centre, Point size);

Bitmap paintView(const Picture& picture, const Bitmap& ground, const View& view);

/// Moves the canvas to the item's pixels, and returns them.
Pattern placedPattern(cairo_t* canvas, const Item& item, const Pose& pose);

}  // namespace content
