#pragma once

#include "content/builder/pictures/source/Geometry.h"

namespace content {

/// A value for each square cell of the picture and of a margin around it, where things may stand and reach
/// in.
template <class Value, int kCell>
class Grid {
public:
    explicit Grid(Value value = {}) : _cells(kColumns * kRows, value) {}

    /// A point beyond the margin gets the nearest cell.
    Value at(Point point) const { return _cells[row(point.y) * kColumns + column(point.x)]; }

    /// Calls `visit(value, centre)` for each cell that the box touches.
    template <class Visit>
    void forEach(const Bounds& box, const Visit& visit) {
        const int left = column(box.left);
        const int right = column(box.right);
        for (int y = row(box.top), bottom = row(box.bottom); y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) visit(_cells[y * kColumns + x], Point{centre(x), centre(y)});
        }
    }
    template <class Visit>
    void forEach(const Bounds& box, const Visit& visit) const {
        const_cast<Grid*>(this)->forEach(box, [&](const Value& value, Point point) { visit(value, point); });
    }

private:
    static constexpr int kMargin = 120;
    static constexpr int kColumns = static_cast<int>(kPicture.right + 2 * kMargin) / kCell;
    static constexpr int kRows = static_cast<int>(kPicture.bottom + 2 * kMargin) / kCell;

    static int column(double x) { return std::clamp(static_cast<int>(x + kMargin) / kCell, 0, kColumns - 1); }
    static int row(double y) { return std::clamp(static_cast<int>(y + kMargin) / kCell, 0, kRows - 1); }
    static double centre(int index) { return (index + 0.5) * kCell - kMargin; }

    std::vector<Value> _cells;
};

}  // namespace content
