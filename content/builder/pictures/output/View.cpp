/*
 * Paints a window of a picture into a bitmap: first the ground, then the items from low to high z,
 * and last the rings, so that no item covers them. thumbnailOf and windowAround work out which
 * window to show, in picture points, and the zoom turns points into pixels.
 */
#include "content/builder/pictures/output/View.h"

#include "content/builder/pictures/compose/Hiding.h"

namespace content {
namespace {

/// Blue for the tutorial's place, magenta for the others.
void ring(cairo_t* canvas, Point at, bool isTutorial) {
    // Drops any current point, from which cairo would otherwise draw a line to the start of the
    // arc.
    cairo_new_path(canvas);
    cairo_arc(canvas, at.x, at.y, 44, 0, radians(360));
    cairo_set_source_rgb(canvas, !isTutorial, 0, 1);
    cairo_set_line_width(canvas, 7);
    cairo_stroke(canvas);
}

}  // namespace

View thumbnailOf(const Picture& picture) {
    constexpr Point kPixels{624, 780};
    constexpr double kZoom = 0.6;
    // The window is in points: 624 by 780 pixels at a zoom of 0.6 show 1040 by 1300 of them.
    return {windowAround(readPoint(picture.source, "cover", kPicture.centre()), kPixels * (1 / kZoom)),
            kZoom};
}

Bounds windowAround(Point centre, Point size) {
    // A window 1040 wide keeps its centre between x = 520 and 2552. The size must not exceed the
    // picture's, as std::clamp needs a lower limit no higher than the upper one.
    return Bounds::around({std::clamp(centre.x, size.x / 2, kPicture.right - size.x / 2),
                           std::clamp(centre.y, size.y / 2, kPicture.bottom - size.y / 2)},
                          size);
}

Bitmap paintView(const Picture& picture, const Bitmap& ground, const View& view) {
    Bitmap bitmap(std::lround(view.window.width() * view.zoom),
                  std::lround(view.window.height() * view.zoom));
    const Canvas owner = bitmap.canvas();
    cairo_t* canvas = owner.get();
    // Scaling comes before the translation, so that the window's corner can be given in points.
    cairo_scale(canvas, view.zoom, view.zoom);
    cairo_translate(canvas, -view.window.left, -view.window.top);
    cairo_set_source(canvas, ground.pattern().get());
    cairo_paint(canvas);
    std::vector<const Item*> items = picture.itemsOf(view.round);
    items.insert(items.end(), view.others.begin(), view.others.end());
    // Stable, so at equal z the picture's own items stay below the others, which were appended
    // after them.
    std::ranges::stable_sort(items, {}, &Item::z);
    for (const Item* item : items) {
        const Pose& pose = item->motion.poses.front();
        if (!item->bounds(pose).overlaps(view.window)) continue;
        // placedPattern changes the transformation, which would pile up from item to item without
        // the restore.
        cairo_save(canvas);
        cairo_set_source(canvas, placedPattern(canvas, *item, pose).get());
        cairo_paint_with_alpha(canvas, pose.opacity);
        cairo_restore(canvas);
    }
    for (const Place& place : picture.places) {
        if (view.ringsPlaces && place.round == view.round) ring(canvas, place.at, place.id == kTutorialPlace);
    }
    for (const Item* item : view.others) {
        if (view.ringsPlaces) ring(canvas, item->at, false);
    }
    return bitmap;
}

// Called as an argument of cairo_set_source, it moves the canvas before the source is set; cairo
// ties a pattern to the transformation in force at that moment.
Pattern placedPattern(cairo_t* canvas, const Item& item, const Pose& pose) {
    const cairo_matrix_t placement = item.placement(pose);
    cairo_transform(canvas, &placement);
    cairo_scale(canvas, 1.0 / kResolution, 1.0 / kResolution);
    return item.look->bitmap.pattern();
}

}  // namespace content
