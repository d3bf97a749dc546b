/*
 * Lets Pango shape and break a text, then places the lines itself and answers questions about them
 * in points. The origin is the top left corner with y upwards, so the lines lie at negative
 * heights. Lines are measured only after the text, font, width and attributes are set, and the
 * stored boxes share their indices with Pango's lines. Offsets are bytes of UTF-8, but Pango's
 * table of break and cursor places counts characters, so methods that read it convert between the
 * two.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Fonts.h"
#include "engine/text/PangoHandles.h"

namespace engine {
namespace {

constexpr float kMinFontSize = 1;
constexpr float kMaxFontSize = 1000;
// At Pango's 1024 units to the point this is about 102 million, which an int holds with room to
// spare.
constexpr float kMaxLength = 100'000;

using OwnedFont = Owned<PangoFontDescription, pango_font_description_free>;

int toPangoUnits(float points) {
    return pango_units_from_double(limitLength(points, kMaxLength));
}

OwnedFont describeFont(const TextStyle& style) {
    const Fonts::Face face = Fonts::shared().face(style.font);
    const float size = std::max(kMinFontSize, limitLength(style.size, kMaxFontSize));
    OwnedFont font(pango_font_description_new());
    pango_font_description_set_family(font.get(), face.families.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(face.weight));
    // An absolute size is not scaled by the resolution of the context, as a size in typographic
    // points would be.
    pango_font_description_set_absolute_size(font.get(), toPangoUnits(size));
    return font;
}

PangoAttribute* createBlank(Size size) {
    const int height = toPangoUnits(size.height);
    // Pango's y runs downwards, so the negative top stands the box on the baseline. Serving as ink
    // and logical box alike, it also makes the line high enough for it.
    const PangoRectangle box{0, -height, toPangoUnits(size.width), height};
    return pango_attr_shape_new(&box, &box);
}

/// Its fonts are found first, since a new font file gives the text a new context.
PangoLayout* createLayout(const TextStyle& style, std::span<const TextSpan> spans) {
    Fonts& fonts = Fonts::shared();
    fonts.face(style.font);
    for (const TextSpan& span : spans) fonts.face(span.style.font);
    return pango_layout_new(fonts.context());
}

bool hasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Rect united(const Rect& a, const Rect& b) {
    // A box without area is left out, since its corner would otherwise stretch the result.
    if (!hasArea(a) || !hasArea(b)) return hasArea(a) ? a : b;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

/// Pango measures a line from the left end of its baseline, with y downwards.
Rect fromLineExtents(const PangoRectangle& extents) {
    // A logical box with y = -10 and height 12 comes out as y = -2: ten above the baseline and two
    // below.
    const float height = fromPangoUnits(extents.height);
    return {fromPangoUnits(extents.x), -fromPangoUnits(extents.y) - height, fromPangoUnits(extents.width),
            height};
}

}  // namespace

void TextLayout::LayoutReleaser::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const ParagraphStyle& paragraph,
                       std::span<const TextSpan> spans)
    : _layout(createLayout(style, spans)) {
    // An empty view may hold a null pointer, so a literal stands in for it.
    pango_layout_set_text(_layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));
    pango_layout_set_font_description(_layout.get(), describeFont(style).get());
    // Lines break between words, and inside a word only if it does not fit on a line by itself.
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    if (paragraph.width > 0) pango_layout_set_width(_layout.get(), toPangoUnits(paragraph.width));
    // The attributes change fonts and blanks, and with them the breaks and heights, so they must
    // be set before `placeLines` measures.
    applySpans(spans, style.color);
    placeLines(paragraph);
}

void TextLayout::applySpans(std::span<const TextSpan> spans, Color plainColor) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // A word that is broken inside gets no hyphen, which would be a glyph that the text does not
    // contain.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    _colors.push_back({0, plainColor});

    for (const TextSpan& span : spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.begin;
            attribute->end_index = span.end;
            // The list takes ownership of the attribute, so nothing here frees it.
            pango_attr_list_insert(attributes.get(), attribute);
        };
        const Color color = span.style.color;
        add(pango_attr_font_desc_new(describeFont(span.style).get()));
        // Only so that a run of glyphs ends where its colour does: the painter reads `_colors`.
        add(pango_attr_foreground_new(color.r, color.g, color.b));
        if (span.blank) add(createBlank(*span.blank));
        _colors.push_back({span.begin, color});
        // A span from 3 to 5 adds its colour at 3 and the plain one at 5. If another span starts
        // at 5, its entry comes after the plain one with the same offset.
        _colors.push_back({span.end, plainColor});
    }
    pango_layout_set_attributes(_layout.get(), attributes.get());
}

/// Pango's own placing would mirror the alignment of right-to-left text, and has no exact line height.
void TextLayout::placeLines(const ParagraphStyle& paragraph) {
    const float lineHeight = limitLength(paragraph.lineHeight, kMaxLength);
    const float lineSpacing = limitLength(paragraph.lineSpacing, kMaxLength);
    std::vector<Rect> inks;
    float top = 0;
    for (GSList* item = pango_layout_get_lines_readonly(_layout.get()); item; item = item->next) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(item->data), &ink, &logical);
        const Rect natural = fromLineExtents(logical);
        const float height = lineHeight > 0 ? lineHeight : natural.height;
        // Extra height is shared equally above and below. With a line height of 20, a natural
        // height of 12 and an ascent of 10, the first baseline is at 0 - 4 - 10 = -14.
        const float baseline = top - (height - natural.height) / 2 - natural.maxY();
        _lines.push_back({{0, top - height, natural.width, height}, baseline});
        inks.push_back(fromLineExtents(ink));
        _size.width = std::max(_size.width, std::ceil(natural.width));
        // Taken before the spacing is added, so none counts after the last line: two lines of 20
        // with a spacing of 5 give 45. The maximum keeps a negative spacing from shrinking the
        // size.
        _size.height = std::max(_size.height, std::ceil(height - top));
        top -= height + lineSpacing;
    }
    if (paragraph.width > 0) _size.width = limitLength(paragraph.width, kMaxLength);

    // Aligning needs the final width, which without a set width is known only after all lines are
    // measured.
    for (size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        line.box.x = alignedStart(paragraph.align, _size.width - line.box.width);
        const Vec2 inkOrigin = inks[i].origin() + Vec2(line.box.x, line.baseline);
        _inkBox = united(_inkBox, Rect::from(inkOrigin, inks[i].size()));
    }
}

std::vector<size_t> TextLayout::lineStarts() const {
    std::vector<size_t> starts;
    for (GSList* item = pango_layout_get_lines_readonly(_layout.get()); item; item = item->next)
        starts.push_back(static_cast<size_t>(static_cast<PangoLayoutLine*>(item->data)->start_index));
    return starts;
}

int TextLayout::missingGlyphCount() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get());
}

float TextLayout::widestWord() const {
    const OwnedObject<PangoLayout> unwrapped(pango_layout_copy(_layout.get()));
    // Without a width, lines end only where the text itself breaks, so no word is measured in two
    // halves. The copy leaves the real layout as it is.
    pango_layout_set_width(unwrapped.get(), -1);
    const char* text = pango_layout_get_text(unwrapped.get());
    const auto byteOf = [text](int place) {
        return static_cast<int>(g_utf8_offset_to_pointer(text, place) - text);
    };
    // Right to left, or in a mix of directions, a word may take several ranges.
    const auto widthOf = [&](int start, int end) {
        int line = 0;
        pango_layout_index_to_line_x(unwrapped.get(), byteOf(start), false, &line, nullptr);
        int* ranges = nullptr;
        int rangeCount = 0;
        pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(unwrapped.get(), line), byteOf(start),
                                       byteOf(end), &ranges, &rangeCount);
        const std::span<int> ends(ranges, static_cast<size_t>(2 * rangeCount));
        // The distance from the leftmost to the rightmost end: ranges of 0 to 30 and 50 to 80 give
        // 80.
        const float width =
            ends.empty() ? 0 : fromPangoUnits(std::ranges::max(ends) - std::ranges::min(ends));
        // Pango allocates this array for the caller, who has to free it.
        g_free(ranges);
        return width;
    };
    int placeCount = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(unwrapped.get(), &placeCount);
    float widest = 0;
    int start = -1;
    int end = 0;
    // There is one more place than there are characters. For "ab cd" the places run from 0 to 5:
    // the break before "c" measures characters 0 to 2 without the space, and the end of the text
    // measures 3 to 5.
    for (int place = 1; place < placeCount; ++place) {
        if (!places[place - 1].is_white) {
            if (start < 0) start = place - 1;
            end = place;
        }
        if (place < placeCount - 1 && !places[place].is_line_break) continue;
        // A word ends at a line's end, so it lies on one line.
        if (start >= 0) widest = std::max(widest, widthOf(start, end));
        start = -1;
    }
    return widest;
}

Rect TextLayout::paintedBox(const TextEffects& effects) const {
    if (!hasArea(_inkBox)) return {};
    // The outline widens the ink on every side: 100 by 20 with a width of 2 gives 104 by 24. A
    // shadow moved by 3 and -3 makes that 107 by 27.
    const float reach = effects.outline ? effects.outline->width : 0;
    const Rect body{_inkBox.x - reach, _inkBox.y - reach, _inkBox.width + 2 * reach,
                    _inkBox.height + 2 * reach};
    if (!effects.shadow) return body;
    return united(body, Rect::from(body.origin() + effects.shadow->offset, body.size()));
}

// ---- Places

int TextLayout::lineNear(float y) const {
    // Lines run downwards, so the first whose bottom is not above the point is taken. A point in
    // the spacing belongs to the line below it, one above the text to the first line, and one
    // below it to the last.
    const auto line = std::ranges::find_if(_lines, [y](const Line& line) { return y >= line.box.y; });
    return std::min(static_cast<int>(line - _lines.begin()), lineCount() - 1);
}

std::optional<size_t> TextLayout::characterAt(Vec2 point) const {
    const int number = lineNear(point.y);
    const Rect& box = _lines[number].box;
    // `lineNear` always names a line, so a point beside or between the lines is turned away here.
    if (!box.contains(point)) return std::nullopt;
    int offset = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(_layout.get(), number),
                                 toPangoUnits(point.x - box.x), &offset, nullptr);
    return offset;
}

Vec2 TextLayout::originOf(size_t offset) const {
    int number = 0;
    int leading = 0;
    int trailing = 0;
    pango_layout_index_to_line_x(_layout.get(), static_cast<int>(offset), true, &number, &trailing);
    pango_layout_index_to_line_x(_layout.get(), static_cast<int>(offset), false, &number, &leading);
    // In right-to-left text the leading edge is the right one, so the smaller of the two is the
    // left edge in both directions.
    return {_lines[number].box.x + fromPangoUnits(std::min(leading, trailing)), _lines[number].baseline};
}

Rect TextLayout::caretAt(size_t offset) const {
    int number = 0;
    int x = 0;
    pango_layout_index_to_line_x(_layout.get(), static_cast<int>(offset), false, &number, &x);
    // The caret stands at the leading edge and is as high as the line's box, including a set line
    // height.
    const Rect& box = _lines[number].box;
    return {box.x + fromPangoUnits(x), box.y, 0, box.height};
}

size_t TextLayout::caretNear(Vec2 point) const {
    const int number = lineNear(point.y);
    int offset = 0;
    int charactersPassed = 0;
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(_layout.get(), number),
                                 toPangoUnits(point.x - _lines[number].box.x), &offset, &charactersPassed);
    const char* text = pango_layout_get_text(_layout.get());
    // The count is 0 if the point is nearer the leading edge, and otherwise covers the whole
    // cluster. Past a two-byte "é" at offset 3 the caret lands at 5.
    return g_utf8_offset_to_pointer(text + offset, charactersPassed) - text;
}

size_t TextLayout::caretBefore(size_t offset) const {
    return stepCaret(offset, -1);
}

size_t TextLayout::caretAfter(size_t offset) const {
    return stepCaret(offset, 1);
}

size_t TextLayout::stepCaret(size_t offset, int direction) const {
    const char* text = pango_layout_get_text(_layout.get());
    int placeCount = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(_layout.get(), &placeCount);
    // The offset must lie within the text and at the start of a character, or the count would be
    // wrong.
    const long start = g_utf8_pointer_to_offset(text, text + offset);
    // The place after the last character is included, so the caret can reach the end. Steps follow
    // the order of the text, not the order on screen.
    for (long place = start + direction; place >= 0 && place < placeCount; place += direction) {
        // Places inside a cluster are passed over, so a letter and its combining accent take one
        // step.
        if (places[place].is_cursor_position) return g_utf8_offset_to_pointer(text, place) - text;
    }
    // There is no further place in this direction, so the caret stays.
    return offset;
}

}  // namespace engine
