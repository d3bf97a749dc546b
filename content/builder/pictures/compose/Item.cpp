/*
 * Maps an item's look into the picture: its placement, joined with one pose, makes the matrix that
 * gives the box of that pose, and the boxes of its poses together make its reach.
 */
#include "content/builder/pictures/compose/Item.h"

namespace content {

cairo_matrix_t Item::placement(const Pose& pose) const {
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, at.x + pose.offset.x, at.y + pose.offset.y);
    cairo_matrix_rotate(&matrix, radians(turn + pose.turn));
    cairo_matrix_scale(&matrix, (isFlipped ? -scale : scale) * pose.scale.x, scale * pose.scale.y);
    // Cairo applies the last call first: the anchor moves to the origin, so scaling, flipping and
    // turning leave it where it is.
    cairo_matrix_translate(&matrix, -look->anchor.x, -look->anchor.y);
    return matrix;
}

Bounds Item::bounds(const Pose& pose) const {
    const cairo_matrix_t matrix = placement(pose);
    const Point size = look->size();
    Bounds box;
    for (const Point corner : {Point{}, Point{size.x, 0}, Point{0, size.y}, size})
        box.takeIn(transformed(matrix, corner));
    return box;
}

Bounds Item::reach() const {
    Bounds box;
    for (const Pose& pose : motion.poses) box.takeIn(bounds(pose));
    return box;
}

Point transformed(const cairo_matrix_t& matrix, Point point) {
    return {matrix.xx * point.x + matrix.xy * point.y + matrix.x0,
            matrix.yx * point.x + matrix.yy * point.y + matrix.y0};
}

}  // namespace content
