#include "content/builder/pictures/output/Shadows.h"

#include "content/builder/pictures/output/View.h"

namespace content {
namespace {

/// Shadows are drawn this much smaller, and soften as they are stretched.
constexpr int kGrain = 4;
/// Where the shadow of a point falls, for each point of its height.
constexpr Point kFall{0.3, -0.26};

void castShadow(cairo_t* canvas, const Item& item) {
    cairo_set_source_rgba(canvas, 0, 0, 0, item.shadow);
    if (item.foot.x > 0) {
        const Point radii{item.foot.x * 0.6, std::clamp(item.foot.x * 0.2, 5.0, 26.0)};
        cairo_save(canvas);
        cairo_translate(canvas, item.at.x + radii.x * 0.1, item.at.y - std::max(0.0, radii.y - 14));
        cairo_scale(canvas, radii.x, radii.y);
        cairo_arc(canvas, 0, 0, 1, 0, radians(360));
        cairo_fill(canvas);
        cairo_restore(canvas);
    }
    cairo_save(canvas);
    // A span does not stand on one line across the picture, so it cannot be laid down about that.
    const cairo_matrix_t laidDown{
        1, 0, -kFall.x, -kFall.y, kFall.x * item.at.y, (1 + kFall.y) * item.at.y + 3};
    const cairo_matrix_t nudged{1, 0, 0, 1, 7, 4};
    cairo_transform(canvas, item.foot.x > 0 ? &laidDown : &nudged);
    cairo_mask(canvas, placedPattern(canvas, item, {}).get());
    cairo_restore(canvas);
}

}  // namespace

void paintShadows(cairo_t* ground, const std::vector<Item>& items) {
    Bitmap shadows(static_cast<int>(kPicture.right) / kGrain, static_cast<int>(kPicture.bottom) / kGrain);
    const Canvas canvas = shadows.canvas();
    cairo_scale(canvas.get(), 1.0 / kGrain, 1.0 / kGrain);
    for (const Item& item : items) {
        if (item.shadow > 0) castShadow(canvas.get(), item);
    }
    cairo_save(ground);
    cairo_scale(ground, kGrain, kGrain);
    cairo_set_source_rgba(ground, 0.08, 0.16, 0.28, 0.23);
    const Pattern pattern = shadows.pattern();
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_mask(ground, pattern.get());
    cairo_restore(ground);
}

}  // namespace content
