/*
 * Renders drawings into bitmaps whose anchors say where they touch the ground. The drawing methods
 * of Looks differ in a suffix and in a function that draws; `remembered` calls that function only
 * when the variant's name plus the suffix is new, and otherwise hands out the kept look. Bitmaps
 * are measured in pixels, but sizes and anchors in points, so each step between them multiplies or
 * divides by kResolution. Whatever pads or crops a bitmap moves the anchor with it.
 */
#include "content/builder/pictures/compose/Look.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/pictures/source/Shape.h"

namespace content {
namespace {

constexpr unsigned kCoveringAlpha = 100;
constexpr int kSmallestHitBox = 50 * kResolution;
/// Spans whose ends differ by less share a look.
constexpr double kSpanGrain = 4;
/// Of a span that runs straight away from the eye, which would have no width at all.
constexpr double kNarrowestSpan = 12;

Point pointsOf(int x, int y) {
    return Point{1.0 * x, 1.0 * y} * (1.0 / kResolution);
}

/// Cuts off the clear border, but for what makes it `smallest` pixels a side, and one pixel in any case.
Look cropped(const Look& look, int smallest = 0) {
    // A box 20 wide at x = 10 gets a bitmap of 22 with the box at 1, so the anchor moves by (1 -
    // 10) / 2 = -4.5 points. With `smallest` 100 the box lands at 40 and the anchor moves by 15.
    const Box box = look.bitmap.visibleBox();
    Bitmap bitmap(std::max(box.width + 2, smallest), std::max(box.height + 2, smallest));
    const int x = (bitmap.width() - box.width) / 2;
    const int y = (bitmap.height() - box.height) / 2;
    bitmap.copy(look.bitmap, box, x, y);
    return {.bitmap = std::move(bitmap), .anchor = look.anchor + pointsOf(x - box.x, y - box.y)};
}

Look drawn(const Svg& svg, const Element& thing) {
    Look look{.bitmap = svg.render(kResolution * thing.positive("size", svg.width()) / svg.width())};
    const Box box = look.bitmap.visibleBox();
    // The anchor lies a little above the lowest visible pixel: 5 pixels for a box 80 high, and 8
    // at most.
    look.anchor = pointsOf(look.bitmap.width() / 2, box.y + box.height - std::min(box.height / 16, 8));
    if (thing.has("anchor") || thing.flag("flat")) {
        const Point share = readPoint(thing, "anchor", Point{0.5, 0.5});
        look.anchor = {share.x * look.size().x, share.y * look.size().y};
    }
    return cropped(look);
}

/// The look over an oval around its anchor, and without what is more than `depth` below that.
Look overOval(const Look& look, double grey, double opacity, double depth) {
    const Point radii{look.size().x * 0.54, std::min(look.size().x * 0.14, 16.0)};
    // The margin is the wider radius, so that the oval fits even around an anchor at the look's
    // edge.
    const int margin = static_cast<int>(radii.x * kResolution);
    Look result{.bitmap = Bitmap(look.bitmap.width() + 2 * margin, look.bitmap.height() + 2 * margin),
                .anchor = look.anchor + pointsOf(margin, margin)};
    const Canvas canvas = result.bitmap.canvas();
    cairo_t* cr = canvas.get();
    cairo_translate(cr, margin, margin);
    cairo_save(cr);
    cairo_translate(cr, look.anchor.x * kResolution, look.anchor.y * kResolution);
    cairo_scale(cr, radii.x * kResolution, radii.y * kResolution);
    cairo_arc(cr, 0, 0, 1, 0, radians(360));
    // Cairo keeps the path when it restores the matrix, so the oval stays while the look is drawn
    // unscaled.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, grey, grey, grey, opacity);
    cairo_fill(cr);
    cairo_set_source(cr, look.bitmap.pattern().get());
    cairo_rectangle(cr, 0, 0, look.bitmap.width(), (look.anchor.y + depth) * kResolution);
    cairo_fill(cr);
    return cropped(result);
}

Look afloat(Look look, double sunkShare) {
    // With 0.25 sunk, a look 80 high has its waterline at 60, and depth 0 makes `overOval` cut off
    // what is below.
    look.anchor.y = look.size().y * (1 - sunkShare);
    return overOval(look, 1, 0.35, 0);
}

Look sheared(const Svg& svg, const Element& thing, Point run) {
    const double scale = thing.positive("size", svg.width()) / svg.width();
    const Point size{std::max(run.x, kNarrowestSpan), svg.height() * scale + std::abs(run.y)};
    Look look{.bitmap = Bitmap(std::lround(size.x * kResolution), std::lround(size.y * kResolution)),
              .anchor = {size.x / 2, size.y - std::abs(run.y) / 2}};
    const Canvas canvas = look.bitmap.canvas();
    cairo_scale(canvas.get(), kResolution, kResolution);
    // A run that climbs has a negative y, so the drawing is pushed down by that much to stay
    // inside the bitmap. The middle of its foot is then half of the run's height above the bottom,
    // whichever way it slopes.
    const cairo_matrix_t shear{size.x / svg.width(), run.y / svg.width(), 0, scale, 0, std::max(0.0, -run.y)};
    cairo_transform(canvas.get(), &shear);
    svg.draw(canvas.get());
    return cropped(look);
}

}  // namespace

bool Look::covers(Point point) const {
    const Point pixel = point * kResolution;
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < bitmap.width() && pixel.y < bitmap.height() &&
           bitmap.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) >> 24 >= kCoveringAlpha;
}

template <class Draw>
const Look& Looks::remembered(const Variant& variant, const std::string& suffix, const Draw& draw) {
    const std::string name = variant.name() + suffix;
    if (!_looks.contains(name)) {
        Look look = blaming(variant.thing->origin + ": " + name,
                            [&] { return draw(Svg(_library.drawing(variant), _library.objects())); });
        look.name = name;
        look.thing = variant.thing;
        // A map never moves its entries, so the references and pointers to earlier looks hold
        // while more are added.
        _looks.emplace(name, std::move(look));
    }
    return _looks.at(name);
}

const Look& Looks::standing(const Variant& variant) {
    return remembered(variant, "", [&](const Svg& svg) {
        const Element& thing = *variant.thing;
        return thing.has("sink") ? afloat(drawn(svg, thing), thing.number("sink")) : drawn(svg, thing);
    });
}

const Look& Looks::travelling(const Variant& variant) {
    const Look& look = standing(variant);
    if (variant.thing->has("sink") || variant.thing->number("shadow", 1) == 0) return look;
    return remembered(variant, "+shadow",
                      [&](const Svg&) { return overOval(look, 0.1, 0.2, look.size().y); });
}

const Look& Looks::spanning(const Variant& variant, Point run) {
    // Running from right to left would mirror the drawing.
    if (run.x < 0) run = run * -1;
    // The width is rounded up, so that neighbours leave no gap.
    const int across = static_cast<int>(std::ceil(run.x / kSpanGrain));
    const int down = static_cast<int>(std::round(run.y / kSpanGrain));
    // A run of (41, 9) is counted as 11 and 2 grains and drawn as (44, 8).
    return remembered(variant, '+' + std::to_string(across) + ',' + std::to_string(down),
                      [&](const Svg& svg) {
                          return sheared(svg, *variant.thing, Point{1.0 * across, 1.0 * down} * kSpanGrain);
                      });
}

const Look& Looks::hidden(const Variant& variant, double size) {
    return remembered(variant, "+hidden", [&](const Svg& svg) {
        Look look = cropped({.bitmap = svg.render(kResolution * size / std::max(svg.width(), svg.height()))},
                            kSmallestHitBox);
        look.anchor = look.size() * 0.5;
        return look;
    });
}

}  // namespace content
