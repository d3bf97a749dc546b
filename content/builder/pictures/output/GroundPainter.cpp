/*
 * Paints the picture's ground into one bitmap: the coats in their order, each over those before
 * it, and then the shadows. A CoatPainter strokes a coat's borders first, paints its inner layers
 * into a group that is cut to the coat's shapes, and sets the rims on top. Random choices come
 * from one generator per coat, so adding, removing or moving a layer that draws from it changes
 * the look of the layers painted after it. Rendered drawings are kept in a map that the coats
 * share.
 */
#include "content/builder/pictures/output/GroundPainter.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/graphics/Svg.h"
#include "content/builder/pictures/output/Shadows.h"
#include "content/builder/pictures/source/Color.h"

namespace content {
namespace {

/// Points to one pixel of a mottle's mask.
constexpr int kMottleGrain = 6;
constexpr int kStrokesOfABlur = 6;

/// Smooth noise from 0 to 1, with hills about one unit apart.
double noiseAt(Point point, uint64_t seed) {
    // The value hangs on the seed and the whole corner alone, so neighbouring cells agree on the
    // corners they share and the noise has no seams.
    const auto corner = [&](double x, double y) {
        return Random(seed + static_cast<int64_t>(x) * 7919 + static_cast<int64_t>(y) * 1000003)
            .between(0, 1);
    };
    // The curve is flat at 0 and 1, which hides creases where cells meet. A share of 0.25 becomes
    // 0.15625.
    const auto eased = [](double share) { return share * share * (3 - 2 * share); };
    const double x = std::floor(point.x);
    const double y = std::floor(point.y);
    const double across = eased(point.x - x);
    return std::lerp(std::lerp(corner(x, y), corner(x + 1, y), across),
                     std::lerp(corner(x, y + 1), corner(x + 1, y + 1), across), eased(point.y - y));
}

/// The stretches of the shapes' outlines that lie in none of the others.
std::vector<Polyline> coastOf(const std::vector<Shape>& shapes) {
    std::vector<Polyline> coast;
    for (const Shape& shape : shapes) {
        coast.emplace_back();
        for (const Point point : shape.outline) {
            // Shapes are told apart by address, so both loops must run over the same vector by
            // reference. A copy would count as another shape and swallow its own outline.
            const auto swallows = [&](const Shape& other) {
                return &other != &shape && other.contains(point);
            };
            if (std::ranges::none_of(shapes, swallows)) {
                coast.back().push_back(point);
            } else if (!coast.back().empty()) {
                // The first swallowed point still ends the line, so that it reaches into the other
                // shape. With points A, B, C and D and only C swallowed, the lines are A-B-C and
                // D, and the lone D is dropped below.
                coast.back().push_back(point);
                coast.emplace_back();
            }
        }
    }
    std::erase_if(coast, [](const Polyline& line) { return line.size() < 2; });
    return coast;
}

/// The drawings of tiles and flecks, by the variant's name.
using Stamps = std::map<std::string, Bitmap>;

// Paints one coat. It keeps references to the coat, the library and the stamps, so these must
// outlive it, while its generator is its own and leaves the coat's untouched.
class CoatPainter {
public:
    CoatPainter(cairo_t* canvas, const Coat& coat, const Library& library, Stamps& stamps)
        : _canvas(canvas),
          _coat(coat),
          _library(library),
          _stamps(stamps),
          _random(coat.random),
          _coast(coastOf(coat.shapes)) {
        for (const Shape& shape : coat.shapes) _bounds.takeIn(shape.bounds());
    }

    void paint() {
        const std::vector<Element>& layers = _coat.material->children;
        for (const Element& layer : layers) {
            // A stroke lies half on either side of the coast, so a width of 10 is stroked 20 wide
            // to show 10 outside. The coat's inside, painted later, goes over the inner half.
            if (layer.tag == "border") stroke(layer, _coast, 2);
        }
        cairo_save(_canvas);
        // Painting the whole box and cutting it out once is far quicker than clipping every fleck.
        const Bounds box = _bounds.grown(1);
        cairo_rectangle(_canvas, std::floor(box.left), std::floor(box.top), std::ceil(box.width()),
                        std::ceil(box.height()));
        cairo_clip(_canvas);
        cairo_push_group(_canvas);
        // Without a colour the group stays transparent between its layers, and the coats below
        // show through.
        if (_coat.material->has("color")) {
            setColor(*_coat.material, 1);
            cairo_paint(_canvas);
        }
        for (const Element& layer : layers) paintInside(layer);
        cairo_pop_group_to_source(_canvas);
        // The outlines form one path and are filled together, so the group is laid down once even
        // where shapes overlap.
        for (const Shape& shape : _coat.shapes) trace(_canvas, shape.outline);
        cairo_fill(_canvas);
        cairo_restore(_canvas);
        // Rims wait until the clip is gone, since their stamps may stick out over the coast.
        for (const Element& layer : layers) {
            if (layer.tag == "rim") rim(layer);
        }
    }

private:
    // Borders and rims pass through here without effect, as paint() draws them before and after
    // the group.
    void paintInside(const Element& layer) {
        if (layer.tag == "mottle") mottle(layer);
        if (layer.tag == "tile") tile(layer);
        if (layer.tag == "flecks") flecks(layer);
        if (layer.tag == "edge") stroke(layer, _coast, 2);
        if (layer.tag == "stripe") stripe(layer);
    }

    void mottle(const Element& layer) {
        const double size = layer.positive("size");
        // More cover lowers the threshold: 0 gives 0.8, 0.5 gives 0.5 and 1 gives 0.2.
        const double threshold = 0.8 - 0.6 * layer.number("cover", 0.5);
        const double blur = layer.positive("blur", 0.1);
        const auto seed = static_cast<uint64_t>(_random.between(0, 1e15));
        // The two spare pixels cover the remainder of the division and the shift by half a pixel
        // below. A width of 100 gives 18 pixels, which reach from 3 points before the left edge to
        // 5 past the right.
        Bitmap mask(static_cast<int>(_bounds.width()) / kMottleGrain + 2,
                    static_cast<int>(_bounds.height()) / kMottleGrain + 2);
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // Squashed, as the ground is seen at a slant.
                const Point point = Point{1.0 * x, 1.7 * y} * (kMottleGrain / size);
                const double height =
                    0.7 * noiseAt(point, seed) +
                    0.3 * noiseAt(Point{point.x + point.y, point.y - point.x} * 1.9, seed + 1);
                // Blur is the range of heights over which the mask fades in. With a threshold of
                // 0.5 and a blur of 0.1, a height of 0.45 gives 0, 0.5 gives 127 and 0.55 gives
                // 255. The shift puts this into the alpha byte, the one that cairo_mask reads.
                mask.at(x, y) =
                    static_cast<Bitmap::Pixel>(255 * std::clamp((height - threshold) / blur + 0.5, 0.0, 1.0))
                    << 24;
            }
        }
        cairo_save(_canvas);
        setColor(layer, layer.number("opacity", 1));
        cairo_translate(_canvas, _bounds.left - kMottleGrain / 2, _bounds.top - kMottleGrain / 2);
        cairo_scale(_canvas, kMottleGrain, kMottleGrain);
        cairo_mask(_canvas, mask.pattern().get());
        cairo_restore(_canvas);
    }

    void tile(const Element& layer) {
        const Pattern pattern = stampOf(_random.pick(_library.choices(layer.words("what"), layer))).pattern();
        cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
        cairo_save(_canvas);
        cairo_translate(_canvas, std::round(_bounds.left), std::round(_bounds.top));
        cairo_rotate(_canvas, radians(_coat.angle));
        // Cairo ties a pattern to the transformation in force when it becomes the source, so the
        // moving and turning must come first.
        cairo_set_source(_canvas, pattern.get());
        cairo_paint_with_alpha(_canvas, layer.number("opacity", 1));
        cairo_restore(_canvas);
    }

    void flecks(const Element& layer) {
        // The step must be above zero, or the loops below would never end.
        const double step = layer.positive("every");
        Polyline spots;
        for (double y = _bounds.top; y < _bounds.bottom + step; y += step) {
            for (double x = _bounds.left; x < _bounds.right + step; x += step)
                spots.push_back(Point{x, y} + _random.jitter(step / 2));
        }
        stamp(layer, spots);
    }

    void rim(const Element& layer) {
        const double step = layer.positive("every");
        for (const Polyline& line : _coast) {
            Polyline spots;
            // Candidates lie half a step apart and about half are kept, so there is one per step
            // on average, but at uneven distances.
            for (const Point point : evenlyAlong(line, step / 2)) {
                if (_random.chance(0.5)) spots.push_back(point + _random.jitter(layer.number("jitter", 3)));
            }
            stamp(layer, spots);
        }
    }

    void stamp(const Element& layer, const Polyline& spots) {
        const std::vector<Variant> choices = _library.choices(layer.words("what"), layer);
        const double opacity = layer.number("opacity", 1);
        for (const Point spot : spots) {
            const Bitmap& bitmap = stampOf(_random.pick(choices));
            cairo_save(_canvas);
            // Whole pixels keep the stamps from being resampled and blurred.
            cairo_translate(_canvas, std::round(spot.x) - bitmap.width() / 2,
                            std::round(spot.y) - bitmap.height() / 2);
            cairo_set_source(_canvas, bitmap.pattern().get());
            cairo_paint_with_alpha(_canvas, opacity);
            cairo_restore(_canvas);
        }
    }

    void stripe(const Element& layer) {
        std::vector<Polyline> lines;
        for (const Shape& shape : _coat.shapes) {
            // Without sides there is one stripe, on the shape's line itself.
            for (const double side : layer.has("side") ? layer.numbers("side") : std::vector{0.0})
                lines.push_back(beside(shape.line, side));
        }
        stroke(layer, lines, 1);
    }

    /// A blur is strokes of growing width over each other.
    void stroke(const Element& layer, const std::vector<Polyline>& lines, double widthFactor) {
        const double blur = layer.number("blur", 0);
        const int strokes = blur > 0 ? kStrokesOfABlur : 1;
        const Point shift = readPoint(layer, "shift", Point{});
        const std::vector<double> dashes = layer.has("dash") ? layer.numbers("dash") : std::vector<double>();
        cairo_save(_canvas);
        cairo_translate(_canvas, shift.x, shift.y);
        cairo_set_dash(_canvas, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_set_line_join(_canvas, CAIRO_LINE_JOIN_ROUND);
        // Round caps would lengthen the dashes of a stripe and fill the gaps between them.
        if (layer.tag != "stripe") cairo_set_line_cap(_canvas, CAIRO_LINE_CAP_ROUND);
        // The strokes share the opacity, so the middle, where they all overlap, is strongest and
        // the rim of the widest is faintest. They blend rather than add up: six strokes for an
        // opacity of 1 come to about 0.67.
        setColor(layer, layer.number("opacity", 1) / strokes);
        for (int index = 0; index < strokes; ++index) {
            // cairo_stroke uses up the path, so it is traced anew for each width. Having the lines
            // in one path keeps their crossings from getting darker.
            for (const Polyline& line : lines) trace(_canvas, line);
            cairo_set_line_width(_canvas, widthFactor * (layer.positive("width") + blur * index / strokes));
            cairo_stroke(_canvas);
        }
        cairo_restore(_canvas);
    }

    void setColor(const Element& element, double opacity) {
        const std::optional<Rgb> color = Rgb::parse(element.text("color"));
        if (!color) element.fail("a colour is written #rrggbb");
        cairo_set_source_rgba(_canvas, color->red, color->green, color->blue, opacity);
    }

    const Bitmap& stampOf(const Variant& variant) {
        // A map never moves its entries, so the returned reference stays valid while other stamps
        // are added.
        const auto [entry, isNew] = _stamps.try_emplace(variant.name());
        if (isNew) {
            entry->second = blaming(variant.thing->origin, [&] {
                const Svg svg(_library.drawing(variant), _library.objects());
                // The size is the width wanted: 30 for a drawing 60 wide renders it at half scale,
                // and no size leaves it as drawn.
                return svg.render(variant.thing->positive("size", svg.width()) / svg.width());
            });
        }
        return entry->second;
    }

    cairo_t* _canvas;
    const Coat& _coat;
    const Library& _library;
    Stamps& _stamps;
    Random _random;
    std::vector<Polyline> _coast;
    Bounds _bounds;
};

}  // namespace

Bitmap paintGround(const Picture& picture) {
    Bitmap bitmap(static_cast<int>(kPicture.right), static_cast<int>(kPicture.bottom));
    const Canvas canvas = bitmap.canvas();
    // Cairo's default source is opaque black, which makes the bitmap opaque even where no coat
    // lies.
    cairo_paint(canvas.get());
    Stamps stamps;
    for (const Coat& coat : picture.ground.coats())
        CoatPainter(canvas.get(), coat, picture.library, stamps).paint();
    paintShadows(canvas.get(), picture.scenery);
    return bitmap;
}

}  // namespace content
