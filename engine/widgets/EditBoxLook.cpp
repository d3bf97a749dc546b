/*
 * Lays out the text and the placeholder on demand and draws one of them, clipped to the box, with
 * the caret on top. The setters and onSizeChanged() call invalidateLayout(); the next textLayout()
 * or placeholderLayout() builds its layout anew. Positions in a layout are measured from its top
 * left corner with y upwards, so lines lie at negative y, and textCorner() places that corner in
 * the box, scrolled to the caret.
 */
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

/// Keeps the caret, and letters that overhang, clear of the box's edge.
constexpr float kPadding = 4;
constexpr float kCaretWidth = 2;
constexpr std::string_view kBullet = "\u2022";

}  // namespace

// ---- Settings

void EditBox::setPlaceholder(std::string_view placeholder) {
    _placeholder = repairUtf8(placeholder);
    invalidateLayout();
}

void EditBox::setInputFlag(InputFlag flag) {
    _flag = flag;
    invalidateLayout();
}

void EditBox::setFont(const std::string& font) {
    _style.font = font;
    _placeholderStyle.font = font;
    invalidateLayout();
}

void EditBox::setFontSize(float size) {
    _style.size = size;
    invalidateLayout();
}

void EditBox::setTextColor(Color color) {
    _style.color = color;
    invalidateLayout();
}

void EditBox::setPlaceholderFontSize(float size) {
    _placeholderStyle.size = size;
    invalidateLayout();
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholderStyle.color = color;
    invalidateLayout();
}

void EditBox::setAlignment(TextAlign alignment) {
    _alignment = alignment;
    invalidateLayout();
}

void EditBox::onSizeChanged() {
    invalidateLayout();
    if (!_background) return;
    _background->setAnchor({0, 0});
    _background->setContentSize(contentSize());
}

// ---- Layout

size_t EditBox::toShown(size_t offset) const {
    // A password shows one bullet of three UTF-8 bytes for each character. In "aé", offset 3
    // follows two characters and becomes 6; fromShown() turns 6 back into 3.
    if (_flag != InputFlag::Password) return offset;
    return countCharacters(std::string_view(_text).substr(0, offset)) * kBullet.size();
}

size_t EditBox::fromShown(size_t offset) const {
    return _flag == InputFlag::Password ? firstCharacters(_text, offset / kBullet.size()).size() : offset;
}

void EditBox::invalidateLayout() {
    // References from textLayout() and placeholderLayout() end here.
    _textLayout.reset();
    _placeholderLayout.reset();
    _picture.invalidate();
}

ParagraphStyle EditBox::paragraphStyle() const {
    // A box of one line passes no width to wrap in; it scrolls sideways instead.
    return {.width = isMultiLine() ? innerBox().width : 0, .align = _alignment};
}

const TextLayout& EditBox::textLayout() const {
    if (_textLayout) return *_textLayout;
    if (_flag != InputFlag::Password) return _textLayout.emplace(_text, _style, paragraphStyle());
    std::string bullets;
    for (size_t count = countCharacters(_text); count > 0; --count) bullets += kBullet;
    return _textLayout.emplace(bullets, _style, paragraphStyle());
}

const TextLayout& EditBox::placeholderLayout() const {
    if (!_placeholderLayout) _placeholderLayout.emplace(_placeholder, _placeholderStyle, paragraphStyle());
    return *_placeholderLayout;
}

Rect EditBox::innerBox() const {
    // At least 1 each way, however small the box: a width of 6 would leave -2.
    const Size size = contentSize();
    return {kPadding, kPadding, std::max(1.0f, size.width - 2 * kPadding),
            std::max(1.0f, size.height - 2 * kPadding)};
}

Vec2 EditBox::restingCorner(const TextLayout& layout) const {
    const Rect inner = innerBox();
    if (isMultiLine()) return {inner.x, inner.maxY()};
    // Text too wide for the box counts as having no spare room, so alignment cannot push its start
    // out on the left.
    return {inner.x + alignedStart(_alignment, std::max(0.0f, inner.width - layout.size().width)),
            inner.center().y + layout.size().height / 2};
}

Vec2 EditBox::textCorner() const {
    const TextLayout& layout = textLayout();
    const Rect inner = innerBox();
    const Rect caret = layout.caretAt(toShown(_caret));
    // As little movement as shows the caret, and never past the ends of the text.
    if (isMultiLine()) {
        // With 100 points of inner height, a caret from y -120 to -100 needs a scroll of at least
        // 20 and at most 100, so 0 becomes 20.
        const float wanted = std::min(std::max(_scroll.y, -caret.y - inner.height), -caret.maxY());
        _scroll = {0, std::clamp(wanted, 0.0f, std::max(0.0f, layout.size().height - inner.height))};
    } else {
        // The scroll is zero or negative here: a caret at x 150 in an inner width of 92 moves the
        // text by 92 - 150 = -58. Text that fits stays at 0.
        const float wanted = std::min(std::max(_scroll.x, -caret.x), inner.width - caret.x);
        _scroll = {std::clamp(wanted, std::min(0.0f, inner.width - layout.size().width), 0.0f), 0};
    }
    return restingCorner(layout) + _scroll;
}

Rect EditBox::caretBox() const {
    const Rect caret = textLayout().caretAt(toShown(_caret));
    // Spaces at the end of a wrapped line run on past the edge.
    const Vec2 origin = textCorner() + caret.origin();
    const float x = std::clamp(origin.x, innerBox().x, innerBox().maxX());
    return {x - kCaretWidth / 2, origin.y, kCaretWidth, caret.height};
}

// ---- Drawing

void EditBox::draw(Renderer& renderer, const Transform& toWorld, bool /*moved*/) {
    const Rect box = Rect::from({0, 0}, contentSize());
    if (!renderer.isVisible(box, toWorld)) return;
    const TextLayout& layout = _text.empty() ? placeholderLayout() : textLayout();
    const Vec2 corner = _text.empty() ? restingCorner(layout) : textCorner();

    renderer.pushClipRect(transformRect(toWorld, box));
    // The box as seen from the text's corner: a corner at (4, 26) gives a window that starts at
    // (-4, -26).
    _picture.setWindow(Rect::from(-corner, box.size()));
    _picture.draw(renderer, layout, corner, toWorld, displayedColor());
    if (_caretLit)
        renderer.drawQuad(nullptr, makeQuad(caretBox(), {}, _style.color * displayedColor()), toWorld);
    renderer.popClipRect();
}

}  // namespace engine
