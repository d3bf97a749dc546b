#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point or an offset. On screen the unit is the design point, and y points up.
using Vec2 = glm::vec2;

/// An affine map of the plane; `a * b` applies `b` first. `Transform(1)` is the identity.
using Transform = glm::mat3;

inline const Vec2 kCenterAnchor{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool isZero() const { return width == 0 && height == 0; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect from(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }

    /// Edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    /// Rectangles that only touch count as intersecting.
    bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    /// Of zero width or height when the two do not overlap.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

inline Vec2 transformPoint(const Transform& transform, Vec2 point) {
    return Vec2(transform * glm::vec3(point, 1));
}

/// The smallest upright rectangle that holds the transformed one.
Rect transformRect(const Transform& transform, const Rect& rect);

/// Scales, then turns clockwise by `degrees`, then moves.
Transform makeTransform(Vec2 translation, float degrees = 0, Vec2 scale = {1, 1});

/// A transform that flattens the plane has no inverse: the result then maps to no finite point.
Transform inverted(const Transform& transform);

}  // namespace engine
