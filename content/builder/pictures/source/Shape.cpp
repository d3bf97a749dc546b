/*
 * Turns an element's numbers into polylines. Shape::read gets a line from readLine, places it on
 * the stage, widens it if it is a way, cuts the outline into short steps and makes it run
 * clockwise. Closed rings repeat their first point at the end, and the loops over edges count on
 * that. Bounds and hit tests use the outline alone.
 */
#include "content/builder/pictures/source/Shape.h"

namespace content {
namespace {

constexpr double kOutlineStep = 8;
constexpr int kCurveSteps = 16;

Polyline closed(Polyline line) {
    line.push_back(line.front());
    return line;
}

/// A Catmull-Rom curve through the points.
Polyline smoothed(const Polyline& points, bool isRing) {
    const int count = static_cast<int>(points.size());
    // A ring wraps round: index -1 is its last point, and count + 1 its second. An open line
    // repeats its end points instead, so that the outer pieces need no neighbour beyond them.
    const auto at = [&](int index) {
        return points[isRing ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // Four points make four pieces and 65 curve points as a ring, or three pieces and 49 curve
    // points as an open line.
    const int pieces = isRing ? count : count - 1;
    Polyline curve;
    for (int index = 0; index < pieces; ++index) {
        const Point from = at(index);
        const Point to = at(index + 1);
        // Handles as long as the piece allows, so that a short piece beside a long one makes no loop.
        const auto handle = [&](Point way) {
            // For a way of 1 or longer the handle is a third of the piece: 10 for a piece of 30.
            // The floor of 1 avoids dividing by zero where both neighbours coincide.
            return way * ((to - from).length() / 3 / std::max(way.length(), 1.0));
        };
        const Point out = from + handle(to - at(index - 1));
        const Point in = to - handle(at(index + 2) - from);
        for (int step = 0; step < kCurveSteps; ++step) {
            const double t = static_cast<double>(step) / kCurveSteps;
            const Point middle = mix(out, in, t);
            // Repeated mixing gives the point at t on the cubic Bezier curve from, out, in, to. t
            // stays below 1, as the next piece starts with that point.
            curve.push_back(mix(mix(mix(from, out, t), middle, t), mix(middle, mix(in, to, t), t), t));
        }
    }
    curve.push_back(at(pieces));
    return curve;
}

Polyline roundedBox(const Bounds& box, Point radii) {
    const Point centres[] = {{box.right - radii.x, box.bottom - radii.y},
                             {box.left + radii.x, box.bottom - radii.y},
                             {box.left + radii.x, box.top + radii.y},
                             {box.right - radii.x, box.top + radii.y}};
    // Without a radius each corner is one point, with 5 in the closed line; otherwise each has 17,
    // with 69 in all.
    const int steps = radii.x > 0 ? kCurveSteps : 0;
    Polyline line;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = radians(90.0 * corner + 90.0 * step / kCurveSteps);
            line.push_back(centres[corner] + Point{radii.x * std::cos(angle), radii.y * std::sin(angle)});
        }
    }
    return closed(line);
}

Polyline readLine(const Element& element) {
    // The first key found wins, in the order "rect", "oval", "area", "along".
    if (element.has("rect")) {
        const auto n = element.numbers("rect", 4);
        const double round = element.number("round", 0);
        return roundedBox({n[0], n[1], n[0] + n[2], n[1] + n[3]}, {round, round});
    }
    if (element.has("oval")) {
        const auto n = element.numbers("oval", 4);
        return roundedBox(Bounds::around({n[0], n[1]}, {2 * n[2], 2 * n[3]}), {n[2], n[3]});
    }
    const bool isRing = element.has("area");
    if (!isRing && !element.has("along")) return roundedBox(kPicture.grown(60), {});
    const Polyline points = readPoints(element, isRing ? "area" : "along");
    if (points.size() < 2) element.fail("a shape needs two points or more");
    if (!element.flag("sharp")) return smoothed(points, isRing);
    return isRing ? closed(points) : points;
}

/// Keeps the corners, unlike `evenlyAlong`.
Polyline inShortSteps(const Polyline& line) {
    Polyline points;
    for (size_t index = 1; index < line.size(); ++index) {
        // A piece of 20 becomes 3 steps of 6.7. Equal neighbours give 0 steps, so the duplicate is
        // dropped and nothing is divided by zero.
        const double steps = std::ceil((line[index] - line[index - 1]).length() / kOutlineStep);
        for (int step = 0; step < steps; ++step)
            points.push_back(mix(line[index - 1], line[index], step / steps));
    }
    points.push_back(line.back());
    return points;
}

Polyline outlineOfWay(const Polyline& middle, double width) {
    const Polyline line = inShortSteps(middle);
    Polyline outline = beside(line, -width / 2);
    const Polyline right = beside(line, width / 2);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    return closed(outline);
}

bool isClockwise(const Polyline& ring) {
    double area = 0;
    // Sums twice the signed area. As y grows downwards, a positive sum is clockwise on screen:
    // (0,0), (10,0), (10,10), (0,10) and back gives 200.
    for (size_t i = 1; i < ring.size(); ++i) area += ring[i - 1].x * ring[i].y - ring[i].x * ring[i - 1].y;
    return area >= 0;
}

}  // namespace

Shape Shape::read(const Element& element, const Stage& stage) {
    Polyline line = readLine(element);
    if (lengthOf(line) < 1) element.fail("the shape has no size");
    // Placing comes before widening and before the check of direction, because a mirrored stage
    // reverses the way a ring turns.
    for (Point& point : line) point = stage.place(point);
    const bool isWay = element.has("along") || element.has("width");
    Polyline outline = inShortSteps(isWay ? outlineOfWay(line, element.positive("width", 1)) : line);
    if (!isClockwise(outline)) std::ranges::reverse(outline);
    return {line, outline};
}

Bounds Shape::bounds() const {
    Bounds box;
    for (const Point point : outline) box.takeIn(point);
    return box;
}

bool Shape::contains(Point point) const {
    bool isInside = false;
    for (size_t index = 1; index < outline.size(); ++index) {
        const Point a = outline[index - 1];
        const Point b = outline[index];
        // Counts the edges crossed to the right of the point; an odd number means inside. The
        // one-sided comparison counts a shared corner once and skips level edges, which would
        // divide by zero below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        isInside ^= point.x < mix(a, b, (point.y - a.y) / (b.y - a.y)).x;
    }
    return isInside;
}

Polyline readPoints(const Element& element, const std::string& key) {
    const std::vector<double> numbers = element.numbers(key);
    if (numbers.size() % 2 != 0) element.fail('"' + key + "\" needs pairs of numbers");
    Polyline points;
    for (size_t index = 0; index < numbers.size(); index += 2)
        points.push_back({numbers[index], numbers[index + 1]});
    return points;
}

Point readPoint(const Element& element, const std::string& key, std::optional<Point> fallback) {
    // The fallback stands in only for an absent key, not for a faulty one.
    if (fallback && !element.has(key)) return *fallback;
    const std::vector<double> numbers = element.numbers(key, 2);
    return {numbers[0], numbers[1]};
}

double lengthOf(const Polyline& line) {
    double length = 0;
    for (size_t index = 1; index < line.size(); ++index) length += (line[index] - line[index - 1]).length();
    return length;
}

Polyline evenlyAlong(const Polyline& line, double step) {
    const double length = lengthOf(line);
    // A length of 100 with a step of 30 gives 3 pieces of 33.3.
    const size_t pieces = std::max(1L, std::lround(length / step));
    Polyline points{line.front()};
    double passed = 0;
    for (size_t index = 1; index < line.size(); ++index) {
        const double reach = (line[index] - line[index - 1]).length();
        // The next point is due at length * points.size() / pieces, which is never behind
        // `passed`, so a piece of no length is skipped. The last point is left to line.back(),
        // free of rounding.
        while (points.size() < pieces && length * points.size() / pieces < passed + reach) {
            points.push_back(
                mix(line[index - 1], line[index], (length * points.size() / pieces - passed) / reach));
        }
        passed += reach;
    }
    points.push_back(line.back());
    return points;
}

Polyline beside(const Polyline& line, double distance) {
    Polyline moved;
    for (size_t index = 0; index < line.size(); ++index) {
        // The direction runs from the previous point to the next; an end point stands in for its
        // own missing neighbour.
        const Point way = line[std::min(index + 1, line.size() - 1)] - line[index == 0 ? 0 : index - 1];
        moved.push_back(line[index] + Point{-way.y, way.x} * (distance / std::max(way.length(), 1e-6)));
    }
    return moved;
}

}  // namespace content
