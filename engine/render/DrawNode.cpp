/*
 * Keeps shapes as corners and turns them into quads only on drawing, because the width of a soft
 * edge depends on the scale at that moment. The quads are kept and sent again until a shape is
 * added, the size of a pixel changes or the node's colour does; then all of them are made anew.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kMaxCircleSegments = 1024;

/// A shape's edge, moved outwards by a distance, in one colour.
struct Contour {
    std::span<const Vec2> corners;
    float distance;
    Color color;

    /// Counts on around the shape.
    Vertex operator[](size_t index) const {
        const Vec2 corner = at(index);
        // This also spares hard polygons the directions below, which do not exist between two
        // equal corners.
        if (distance == 0) return {corner, {}, color};
        const Vec2 before = outwards(corner - at(index + corners.size() - 1));
        const Vec2 after = outwards(at(index + 1) - corner);
        // Moves the corner so that both of its edges end up at the full distance. At a right angle
        // with normals (0, -1) and (1, 0), a distance of 2 moves it by (2, -2).
        return {corner + (before + after) * (distance / (1 + glm::dot(before, after))), {}, color};
    }

    Vec2 at(size_t index) const { return corners[index % corners.size()]; }
    // This is the right-hand side of the edge, which is outside only when the corners run
    // anticlockwise.
    static Vec2 outwards(Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); }
};

void fillInside(std::vector<Quad>& quads, const Contour& contour) {
    const size_t count = contour.corners.size();
    // A fan about the first corner, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4
    // 4, where the repeated corner leaves the second triangle empty.
    for (size_t i = 1; i + 1 < count; i += 2) {
        quads.push_back({contour[0], contour[i], contour[i + 1], contour[std::min(i + 2, count - 1)]});
    }
}

void fillBetween(std::vector<Quad>& quads, const Contour& inner, const Contour& outer) {
    for (size_t i = 0; i < inner.corners.size(); ++i) {
        quads.push_back({inner[i], outer[i], outer[i + 1], inner[i + 1]});
    }
}

}  // namespace

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
    if (from == to || !(_lineWidth > 0)) return;
    const Vec2 side = Contour::outwards(to - from) * (_lineWidth / 2);
    // The right side runs forward and the left side back, which gives the anticlockwise order that
    // soft edges need.
    addShape({Style::SmoothFill, {from + side, to + side, to - side, from - side}, color, _lineWidth});
}

void DrawNode::drawRectOutline(const Rect& rect, Color color) {
    if (!(rect.width > 0 && rect.height > 0 && _lineWidth > 0)) return;
    addShape({Style::Outline,
              {{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}},
              color,
              _lineWidth});
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, int segments, Color color) {
    if (!(radius > 0)) return;
    segments = std::clamp(segments, 3, kMaxCircleSegments);
    std::vector<Vec2> corners;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    addShape({Style::SmoothFill, std::move(corners), color});
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color color) {
    addShape({Style::HardFill, {corners.begin(), corners.end()}, color});
}

void DrawNode::clear() {
    _shapes.clear();
    _quads.clear();
}

void DrawNode::addShape(Shape shape) {
    _shapes.push_back(std::move(shape));
    // `draw` never accepts a pixel size of zero, so its comparison is sure to fail and the quads
    // are rebuilt.
    _pixelSize = 0;
}

void DrawNode::addQuads(const Shape& shape) {
    Color color = shape.color * _tint;
    if (shape.style == Style::HardFill) return fillInside(_quads, {shape.corners, 0, color});

    // An edge fades over one pixel. A line that is thinner than that is drawn a pixel wide, and fainter.
    const float width = shape.lineWidth.value_or(_pixelSize);
    // A line of half a pixel is drawn one pixel wide at half its alpha.
    const float drawnWidth = std::max(width, _pixelSize);
    if (width < drawnWidth) color.a = static_cast<uint8_t>(std::lround(color.a * width / drawnWidth));

    // An outline's corners lie on its middle line, so half the width goes outwards. A line's
    // rectangle has its width already, and moves only by what was added for thinness. For a circle
    // this is zero.
    const float edge = (shape.style == Style::Outline ? drawnWidth : drawnWidth - width) / 2;
    const Contour solid{shape.corners, edge - _pixelSize / 2, color};
    const Contour faded{shape.corners, edge + _pixelSize / 2, color.withAlpha(0)};
    fillBetween(_quads, solid, faded);
    if (shape.style == Style::SmoothFill) return fillInside(_quads, solid);

    // The inner edge mirrors the outer one. For a width of 2 and a pixel of 1, the solid part runs
    // from -0.5 to 0.5, and the fades end at -1.5 and 1.5.
    const Contour innerSolid{shape.corners, -solid.distance, solid.color};
    fillBetween(_quads, innerSolid, solid);
    fillBetween(_quads, {shape.corners, -faded.distance, faded.color}, innerSolid);
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld, bool) {
    const float areaScale = std::abs(toWorld[0].x * toWorld[1].y - toWorld[0].y * toWorld[1].x);
    const float pixelSize = 1 / (std::sqrt(areaScale) * renderer.pixelScale());
    // A node scaled to nothing gives infinity here, and has nothing to show.
    if (!std::isnormal(pixelSize)) return;

    if (pixelSize != _pixelSize || displayedColor() != _tint) {
        _pixelSize = pixelSize;
        _tint = displayedColor();
        _quads.clear();
        for (const Shape& shape : _shapes) addQuads(shape);
    }
    renderer.drawQuads(nullptr, _quads, toWorld);
}

}  // namespace engine
