#pragma once

#include <cairo.h>

#include <set>

#include "content/builder/pictures/compose/Grid.h"
#include "content/builder/pictures/source/Random.h"
#include "content/builder/pictures/source/Shape.h"

namespace content {

/// Shapes of one material that were laid one after the other. They join, with no edge between them.
struct Coat {
    const Element* material = nullptr;
    /// Of the material's tile, in degrees.
    double angle = 0;
    std::vector<Shape> shapes;
    Random random;
};

/// What the picture's ground is made of, and where.
class Ground {
public:
    void lay(const Element& material, Shape shape, double angle, Random random);

    /// From the lowest.
    const std::vector<Coat>& coats() const { return _coats; }
    /// Whether the middle and the corners of the box lie on materials with these names.
    bool isAmong(const std::set<std::string>& materials, const Bounds& box) const;
    /// Whether no part of the picture is bare.
    bool isWhole() const;

private:
    std::vector<Coat> _coats;
    /// The name of the uppermost material.
    Grid<const std::string*, 6> _surface;
};

/// Adds the line to the canvas's path.
void trace(cairo_t* canvas, const Polyline& line);

}  // namespace content
