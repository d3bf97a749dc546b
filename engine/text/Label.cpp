/*
 * Setters store the text, style and paragraph, and a value that differs drops the cached layout or
 * arrangement and invalidates the painted picture. Measuring and drawing then rebuild, on demand,
 * whichever cache the font needs. A bitmap font gives quads that are drawn directly, while other
 * fonts are painted through the text picture. The text hangs from its top left corner but the
 * node's origin is at the bottom, so drawing lifts it by the height of the box.
 */
#include "engine/text/Label.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {

Label::Label() {
    setAnchor(kCenterAnchor);
}

Label::Label(std::string_view text, std::string font, float fontSize) : Label() {
    _text = repairUtf8(text);
    _style = {std::move(font), fontSize};
}

Label* Label::fromBitmapFont(const std::string& path, std::string_view text) {
    RefPtr<BitmapFont> font = BitmapFont::fromFile(path);
    if (!font) return nullptr;
    auto* label = makeAuto<Label>(text, path, 0.0f);
    label->_bitmapFont = std::move(font);
    return label;
}

Label::Kind Label::kind() const {
    // Tested first, because the font name of such a label is the path of its bitmap font.
    if (_bitmapFont) return Kind::Bitmap;
    return Fonts::isFontFile(_style.font) ? Kind::TrueType : Kind::System;
}

// ---- Settings

template <class T>
void Label::change(T& setting, T value) {
    // An equal value keeps the caches, so setting the same thing again costs neither a layout nor
    // a painting.
    if (setting == value) return;
    setting = std::move(value);
    _layout.reset();
    _arrangement.reset();
    _picture.invalidate();
}

void Label::setText(std::string_view text) {
    // Comparing first spares the repair for an unchanged text. A broken text gets past this test,
    // but is compared once more after the repair.
    if (text != _text) change(_text, repairUtf8(text));
}

void Label::setFont(std::string font) {
    if (!_bitmapFont) change(_style.font, std::move(font));
}

void Label::setFontSize(float size) {
    if (!_bitmapFont) change(_style.size, size);
}

void Label::setDimensions(Size dimensions) {
    change(_paragraph.width, dimensions.width);
    // The height moves no line break, so it leaves the caches alone.
    _fixedHeight = dimensions.height;
}

void Label::setAlignment(TextAlign alignment) {
    change(_paragraph.align, alignment);
}

void Label::setLineHeight(float height) {
    change(_paragraph.lineHeight, height);
}

void Label::setLineSpacing(float spacing) {
    change(_paragraph.lineSpacing, spacing);
}

void Label::setTextColor(Color color) {
    change(_style.color, color);
}

void Label::setOutline(Color color, float width) {
    _picture.setOutline({color, width});
}

void Label::setShadow(Color color, Vec2 offset) {
    _picture.setShadow({color, offset});
}

void Label::setUnderline(Color color, float thickness) {
    _underlineColor = color;
    _underlineThickness = thickness;
}

// ---- Measuring

const TextLayout& Label::layout() const {
    if (!_layout) _layout.emplace(_text, _style, _paragraph);
    return *_layout;
}

BitmapFont::Arrangement& Label::arrangement() const {
    if (!_arrangement) _arrangement = _bitmapFont->arrange(_text, _paragraph);
    return *_arrangement;
}

Size Label::textSize() const {
    // An empty text keeps the width that was set, so a width of 200 gives 200 by 0.
    if (_text.empty()) return {std::max(0.0f, _paragraph.width), 0};
    return _bitmapFont ? arrangement().size : layout().size();
}

Size Label::contentSize() const {
    const Size size = textSize();
    return {size.width, _fixedHeight > 0 ? _fixedHeight : size.height};
}

float Label::widestWord() const {
    return _text.empty() || _bitmapFont ? 0 : layout().widestWord();
}

// ---- Drawing

void Label::prepareToDraw() {
    // The base class is named because the override would turn the measured size into set
    // dimensions.
    Node::setContentSize(contentSize());
}

void Label::draw(Renderer& renderer, const Transform& toWorld, bool /*moved*/) {
    if (_text.empty()) return;
    const Size size = contentSize();
    if (_bitmapFont) {
        drawBitmapText(renderer, toWorld * makeTransform({0, size.height}));
    } else {
        _picture.draw(renderer, layout(), {0, size.height}, toWorld, displayedColor());
    }
    if (_underlineThickness > 0) {
        // The line straddles the bottom edge: a thickness of 2 reaches from -1 to 1.
        const Rect line{0, -_underlineThickness / 2, size.width, _underlineThickness};
        renderer.drawQuad(nullptr, makeQuad(line, {}, _underlineColor * displayedColor()), toWorld);
    }
}

void Label::drawBitmapText(Renderer& renderer, const Transform& toWorld) {
    const Color color = _style.color * displayedColor();
    std::vector<Quad>& quads = arrangement().quads;
    // The cached quads are coloured at each draw, since the tint can change without a new
    // arrangement.
    for (Quad& quad : quads) {
        for (Vertex& vertex : quad) vertex.color = color;
    }
    renderer.drawQuads(_bitmapFont->texture(), quads, toWorld);
}

}  // namespace engine
