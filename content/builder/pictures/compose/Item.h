#pragma once

#include "content/builder/pictures/compose/Look.h"
#include "content/builder/pictures/compose/Motion.h"

namespace content {

/// A look at its place in the picture: a piece of scenery, or a hidden object.
struct Item {
    /// From the look's points to the picture's.
    cairo_matrix_t placement(const Pose& pose = {}) const;
    Bounds bounds(const Pose& pose) const;
    /// Around all its poses.
    Bounds reach() const;

    const Look* look = nullptr;
    /// Where the look's anchor is.
    Point at;
    double scale = 1;
    bool isFlipped = false;
    double turn = 0;
    Motion motion;
    /// The game draws it as a skeleton, from the atlas, and not as a sprite of the sheet.
    bool isSkeleton = false;

    /// The y of the ground below it. What has a greater one is in front.
    double depth = 0;
    /// It moves over the ground, so that its depth changes.
    bool travels = false;
    /// How dark a shadow it casts, from 0 to 1, and the width and depth of the ground that it stands on.
    double shadow = 0;
    Point foot;

    /// Its turn to be drawn, once all items are known.
    int z = 0;
};

Point transformed(const cairo_matrix_t& matrix, Point point);

}  // namespace content
