/*
 * Records for each cell the highest rank that covers it, and then measures how much of an item
 * stays in view. Adding and measuring go through the same walk over an item's distinct poses and
 * covered cells, so both see the same shape. Whatever may hide an item must be added before that
 * item is measured.
 */
#include "content/builder/pictures/compose/CoverMap.h"

namespace content {
namespace {

/// Fainter things, such as thin smoke, hide nothing.
constexpr double kCoveringOpacity = 0.3;
constexpr double kNoticeableMove = 3;

/// The item's poses, less those that hardly differ from the one before.
std::vector<Pose> distinctPoses(const Item& item) {
    std::vector<Pose> poses;
    Bounds last;
    for (const Pose& pose : item.motion.poses) {
        const Bounds box = item.bounds(pose);
        // Compares with the last pose that was kept, so slow drift adds up: at 2 units a pose,
        // every second pose is kept.
        const bool isAlike =
            last.grown(kNoticeableMove).contains(box) && box.grown(kNoticeableMove).contains(last);
        if (isAlike || pose.opacity < kCoveringOpacity) continue;
        poses.push_back(pose);
        last = box;
    }
    return poses;
}

template <class Ranks, class Visit>
void forEachCovered(Ranks& ranks, const Item& item, const Pose& pose, const Visit& visit) {
    // Turned round, the placement takes a cell's centre into the look's own coordinates. A look
    // squeezed to nothing has no inverse and covers no cell.
    cairo_matrix_t toLook = item.placement(pose);
    if (cairo_matrix_invert(&toLook) != CAIRO_STATUS_SUCCESS) return;
    ranks.forEach(item.bounds(pose), [&](auto& cell, Point point) {
        if (item.look->covers(transformed(toLook, point))) visit(cell);
    });
}

}  // namespace

void CoverMap::add(const Item& item, double rank) {
    for (const Pose& pose : distinctPoses(item)) {
        // Keeping the maximum makes the order of adding irrelevant.
        forEachCovered(_ranks, item, pose,
                       [&](float& cell) { cell = std::max(cell, static_cast<float>(rank)); });
    }
}

double CoverMap::visibleShare(const Item& item, double rank) const {
    std::optional<double> worst;
    for (const Pose& pose : distinctPoses(item)) {
        int all = 0;
        int visible = 0;
        forEachCovered(_ranks, item, pose, [&](float cell) {
            ++all;
            // An equal rank hides too, so an item that was itself added would count as covered.
            visible += cell < static_cast<float>(rank);
        });
        // With 30 of 40 cells visible in one pose and 10 of 40 in another, the result is 0.25. A
        // pose that covers no cell gives 0, as does an item with no pose left.
        worst = std::min(worst.value_or(1), 1.0 * visible / std::max(all, 1));
    }
    return worst.value_or(0);
}

}  // namespace content
