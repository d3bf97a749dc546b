#pragma once

#include "engine/core/Geometry.h"

/// A place where a coin could go, or an item that could cover one, during the placement of a coin hunt.
struct EventTaskRect {
    engine::Vec2 center{0, 0};
    engine::Size size;
    int z = 0;

    engine::Rect rect() const {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    /// Whether this cover lies over `spot` at depth `spotZ` and leaves more than `margin` of it showing on
    /// some side: a coin there is partly hidden, and yet can be seen. One that is wholly hidden does not
    /// count.
    bool isStacked(int spotZ, const engine::Rect& spot, float margin) const;
};
