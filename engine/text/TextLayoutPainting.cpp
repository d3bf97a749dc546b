#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/text/PangoHandles.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Such glyphs, emoji mostly, bring their own colours and have no shape to fill or to outline.
bool hasPictureGlyphs(PangoFont* font) {
    hb_font_t* shaper = pango_font_get_hb_font(font);
    return shaper && hb_ot_color_has_png(hb_font_get_face(shaper));
}

/// Cairo keeps a pixel as one number, with alpha at the top.
void reorderToRgba(Bytes& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        uint32_t argb = 0;
        std::memcpy(&argb, &pixels[i], sizeof argb);
        pixels[i] = static_cast<uint8_t>(argb >> 16);
        pixels[i + 1] = static_cast<uint8_t>(argb >> 8);
        pixels[i + 2] = static_cast<uint8_t>(argb);
        pixels[i + 3] = static_cast<uint8_t>(argb >> 24);
    }
}

}  // namespace

/// Fills glyphs as paths: Cairo's own glyph drawing rounds each to a whole pixel, which spaces small text
/// unevenly and parts it from its outline.
class TextLayout::Painter {
public:
    Painter(const TextLayout& text, cairo_surface_t* surface, const Rect& pixels, float scale)
        : _text(text), _context(cairo_create(surface)), _scale(scale) {
        cairo_translate(cairo(), -pixels.x, pixels.maxY());
        cairo_scale(cairo(), scale, scale);
        cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
    }

    void paint(const TextEffects& effects) {
        if (!effects.shadow) return paintBody(effects.outline, {}, std::nullopt);

        std::optional<TextOutline> shadowOutline = effects.outline;
        if (shadowOutline) shadowOutline->color = effects.shadow->color;
        paintBody(shadowOutline, effects.shadow->offset, effects.shadow->color);
        cairo_push_group(cairo());
        paintBody(effects.outline, {}, std::nullopt);
        cairo_pop_group_to_source(cairo());
        cairo_paint(cairo());
    }

private:
    cairo_t* cairo() const { return _context.get(); }

    void paintBody(const std::optional<TextOutline>& outline, Vec2 offset, std::optional<Color> onlyColor) {
        cairo_save(cairo());
        if (outline) {
            forEachRun(offset, [this](const PangoGlyphItem& run) { addShapes(run); });
            setColor(outline->color);
            cairo_set_line_width(cairo(), 2 * outline->width);
            cairo_stroke(cairo());
        }
        forEachRun(offset, [&](const PangoGlyphItem& run) {
            setColor(onlyColor.value_or(colorAt(run.item->offset)));
            if (!addShapes(run) && !onlyColor) showPictures(run);
            // The letters replace the inner half of the outline, or it would shine through faint ones.
            cairo_set_operator(cairo(), outline ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
            cairo_fill(cairo());
        });
        cairo_restore(cairo());
    }

    /// Calls `visit` with the current point at the start of the run.
    void forEachRun(Vec2 offset, auto visit) {
        GSList* item = pango_layout_get_lines_readonly(_text._layout.get());
        for (size_t i = 0; item && i < _text._lines.size(); ++i, item = item->next) {
            const Line& line = _text._lines[i];
            float x = line.box.x + offset.x;
            // A baseline on the pixel grid keeps the feet of the letters sharp.
            const float y = std::round((line.baseline + offset.y) * _scale) / _scale;
            for (GSList* entry = static_cast<PangoLayoutLine*>(item->data)->runs; entry;
                 entry = entry->next) {
                const auto& run = *static_cast<PangoGlyphItem*>(entry->data);
                cairo_move_to(cairo(), x, -y);
                if (run.item->analysis.font) visit(run);
                x += fromPangoUnits(pango_glyph_string_get_width(run.glyphs));
            }
        }
    }

    bool addShapes(const PangoGlyphItem& run) {
        if (hasPictureGlyphs(run.item->analysis.font)) return false;
        pango_cairo_glyph_string_path(cairo(), run.item->analysis.font, run.glyphs);
        return true;
    }

    void showPictures(const PangoGlyphItem& run) {
        cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
        pango_cairo_show_glyph_string(cairo(), run.item->analysis.font, run.glyphs);
    }

    Color colorAt(size_t offset) const {
        return std::prev(std::ranges::upper_bound(_text._colors, offset, {}, &ColorChange::offset))->color;
    }

    void setColor(Color color) {
        cairo_set_source_rgba(cairo(), color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    }

    const TextLayout& _text;
    const Owned<cairo_t, cairo_destroy> _context;
    const float _scale;
};

RefPtr<Image> TextLayout::paint(const Rect& pixels, float scale, const TextEffects& effects) const {
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    Bytes bytes(static_cast<size_t>(width) * height * 4);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    Painter(*this, surface.get(), pixels, scale).paint(effects);
    cairo_surface_finish(surface.get());
    reorderToRgba(bytes);
    return makeRef<Image>(width, height, std::move(bytes));
}

}  // namespace engine
