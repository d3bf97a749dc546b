#pragma once

#include "content/builder/pictures/source/Element.h"
#include "content/builder/pictures/source/Geometry.h"

namespace content {

/// Where a scene stands, and whether it is mirrored.
struct Stage {
    Point origin;
    bool isFlipped = false;

    Point place(Point local) const { return origin + Point{isFlipped ? -local.x : local.x, local.y}; }
};

/// A region, or a way of some width.
struct Shape {
    /// From "rect", "oval", "area" or "along". An element with none of them means the whole picture.
    static Shape read(const Element& element, const Stage& stage);

    Bounds bounds() const;
    bool contains(Point point) const;

    /// The middle of a way; of a region, its outline back to the start.
    Polyline line;
    /// Clockwise, in short steps.
    Polyline outline;
};

Polyline readPoints(const Element& element, const std::string& key);
Point readPoint(const Element& element, const std::string& key, std::optional<Point> fallback = {});

double lengthOf(const Polyline& line);
/// Both ends, and between them points at equal distances as near to `step` as can be.
Polyline evenlyAlong(const Polyline& line, double step);
/// The line moved to its right, or to its left for a negative distance.
Polyline beside(const Polyline& line, double distance);

}  // namespace content
