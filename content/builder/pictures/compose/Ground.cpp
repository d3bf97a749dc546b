/*
 * Keeps the ground in two forms: coats of shapes, and a coarse grid that names the uppermost
 * material in each cell. Laying a shape updates both, and a later shape replaces the names beneath
 * it, so the order of laying matters. Both forms point into the material elements, which must
 * outlive the ground.
 */
#include "content/builder/pictures/compose/Ground.h"

#include <utility>

#include "content/builder/graphics/Bitmap.h"

namespace content {
namespace {

/// Moves the points of an outline by a gentle noise.
void roughen(Polyline& outline, double reach, Random random) {
    constexpr size_t kPointsOfAWave = 4;
    Point from;
    Point to;
    for (size_t index = 0; index < outline.size(); ++index) {
        // Every fourth point gets a shift of its own and those between are blended: point 4 moves
        // by the first shift, point 6 by the mean of the first and second.
        if (index % kPointsOfAWave == 0) from = std::exchange(to, random.jitter(reach));
        outline[index] = outline[index] + mix(from, to, 1.0 * (index % kPointsOfAWave) / kPointsOfAWave);
    }
    // Closes the outline again, as its two ends were moved differently. The outline must not be
    // empty.
    outline.back() = outline.front();
}

}  // namespace

void Ground::lay(const Element& material, Shape shape, double angle, Random random) {
    // Done before anything else, so that the grid and the stored shape have the same ragged edge.
    roughen(shape.outline, material.number("ragged", 0), random);

    // Asking the shape about every cell would take far longer than drawing it.
    constexpr double kMaskScale = 0.25;
    // The extra pixel keeps the far edge inside the mask: a box 100 wide gets 26 pixels, and its
    // right edge falls on pixel 25.
    const Bounds box = shape.bounds();
    Bitmap mask(static_cast<int>(box.width() * kMaskScale) + 1,
                static_cast<int>(box.height() * kMaskScale) + 1);
    const Canvas canvas = mask.canvas();
    cairo_scale(canvas.get(), kMaskScale, kMaskScale);
    // Cairo applies the later transformation first, so points are moved to the box's corner and
    // then scaled.
    cairo_translate(canvas.get(), -box.left, -box.top);
    trace(canvas.get(), shape.outline);
    cairo_fill(canvas.get());
    const std::string* name = &material.attributes.at("name");
    _surface.forEach(box, [&](const std::string*& cell, Point point) {
        const Point pixel = (point - Point{box.left, box.top}) * kMaskScale;
        // A cell that touches the box can have its centre outside, where the mask has no pixel, so
        // `contains` must be asked first.
        if (box.contains(point) && mask.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) != 0)
            cell = name;
    });

    // Sand, sand, grass, sand makes three coats. A coat keeps the random source of its first
    // shape.
    if (_coats.empty() || _coats.back().material != &material || _coats.back().angle != angle) {
        _coats.push_back({&material, angle, {}, random});
    }
    _coats.back().shapes.push_back(std::move(shape));
}

bool Ground::isAmong(const std::set<std::string>& materials, const Bounds& box) const {
    const Point points[] = {box.centre(),
                            {box.left, box.top},
                            {box.right, box.top},
                            {box.left, box.bottom},
                            {box.right, box.bottom}};
    return std::ranges::all_of(points, [&](Point point) {
        // A box that sticks out of the picture is judged by the ground at the edge. Bare ground
        // has no name and fails.
        const std::string* name = _surface.at(
            {std::clamp(point.x, 0.0, kPicture.right), std::clamp(point.y, 0.0, kPicture.bottom)});
        return name && materials.contains(*name);
    });
}

bool Ground::isWhole() const {
    bool isWhole = true;
    // Cells on the picture's far edges count too, and their centres may lie just outside it, so
    // ground that ends exactly at the edge may not be enough.
    _surface.forEach(kPicture, [&](const std::string* name, Point) { isWhole &= name != nullptr; });
    return isWhole;
}

void trace(cairo_t* canvas, const Polyline& line) {
    // With no current point, the first `cairo_line_to` only moves there, so the line is not joined
    // to an earlier one.
    cairo_new_sub_path(canvas);
    for (const Point point : line) cairo_line_to(canvas, point.x, point.y);
}

}  // namespace content
