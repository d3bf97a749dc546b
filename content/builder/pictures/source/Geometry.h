// Places in a picture, in points from its top left with y downwards, as its previews show them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

// Serves for places, offsets and sizes alike.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

// A share of 0 gives from and 1 gives to; from x = 10 to 20, 0.25 gives 12.5. Shares outside that
// range go on along the line.
inline Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Holds nothing until it is given a size or takes something in.
struct Bounds {
    // The sides start the wrong way round, so that min and max in takeIn adopt the first thing
    // whole. Until then, width and height are minus infinity, and contains and overlaps are false.
    double left = HUGE_VAL;
    double top = HUGE_VAL;
    double right = -HUGE_VAL;
    double bottom = -HUGE_VAL;

    static Bounds around(Point centre, Point size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // A negative amount shrinks the bounds.
    Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

    // Points on the edge count as inside, whereas overlaps leaves out bounds that merely touch.
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool contains(const Bounds& b) const {
        // Two opposite corners are enough, since the sides run along the axes.
        return contains(Point{b.left, b.top}) && contains(Point{b.right, b.bottom});
    }
    bool overlaps(const Bounds& b) const {
        return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
    }

    void takeIn(const Bounds& b) {
        *this = {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right),
                 std::max(bottom, b.bottom)};
    }
    // The empty braces are a size of zero, so the point becomes bounds without extent.
    void takeIn(Point p) { takeIn(around(p, {})); }
};

using Polyline = std::vector<Point>;

/// Every picture has this size.
inline constexpr Bounds kPicture{0, 0, 3072, 3840};

}  // namespace content
