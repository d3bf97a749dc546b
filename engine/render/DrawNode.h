#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes in the node's space, which stay until `clear`. The node's colour and opacity apply on top.
/// Edges are smooth at any scale, except a polygon's.
class DrawNode : public Node {
public:
    /// The width is in points, and lies evenly on both sides of a line.
    explicit DrawNode(float lineWidth = 2) : _lineWidth(lineWidth) {}

    void drawLine(Vec2 from, Vec2 to, Color color);
    void drawRectOutline(const Rect& rect, Color color);
    void drawSolidCircle(Vec2 centre, float radius, int segments, Color color);
    /// It must be convex. Its edges are hard, so that polygons side by side join without a seam.
    void drawSolidPolygon(std::span<const Vec2> corners, Color color);

    void clear();

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    enum class Style { HardFill, SmoothFill, Outline };

    struct Shape {
        Style style;
        /// Convex; anticlockwise unless the style is `HardFill`.
        std::vector<Vec2> corners;
        Color color;
        /// Of an outline, and of the rectangle that stands for a line.
        std::optional<float> lineWidth;
    };

    void addShape(Shape shape);
    void addQuads(const Shape& shape);

    std::vector<Shape> _shapes;
    float _lineWidth;

    std::vector<Quad> _quads;
    // What the quads were made for. A pixel size of zero means that they are out of date.
    float _pixelSize = 0;
    Color _tint;
};

}  // namespace engine
