/*
 * Creates the button's label on demand and remembers the texts and colours of both looks. The
 * setters go through ensure(), which makes the label if it is absent, while showLook() copies the
 * remembered values to a label that exists. Values set for the pressed look therefore appear at
 * the next showLook().
 */
#include "framework/widgets/ButtonLabel.h"

#include "framework/layout/Align.h"
#include "framework/text/Labels.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kDefaultFontSize = 24;

}  // namespace

Label& ButtonLabel::ensure(const std::string& text, float fontSize) {
    if (!exists()) replaceNode(makeLabel(nullptr, text, sizeOrPresent(fontSize)));
    if (!text.empty()) label()->setText(text);
    if (fontSize > 0) label()->setFontSize(fontSize);
    return *label();
}

void ButtonLabel::setText(const std::string& text, float fontSize) {
    ensure(text, fontSize);
    _text = text;
}

void ButtonLabel::replaceText(const std::string& text) {
    if (exists()) label()->setText(text);
    _text = text;
}

void ButtonLabel::setFont(const std::string& font, float fontSize) {
    // The size is worked out before the old label goes. With a font size of 0, a label of size 30
    // passes on 30; without a label it is 24.
    replaceNode(makeTTF(nullptr, _text, font, sizeOrPresent(fontSize)));
}

// Overwrites the pressed colour, so setPressedColor() has to come after this call for the looks to
// differ.
void ButtonLabel::setColor(Color color) {
    ensure().setTextColor(color);
    _color = _pressedColor = color;
}

void ButtonLabel::setOutline(Color color, int width) {
    _outlineColor = _pressedOutlineColor = color;
    _outlineWidth = static_cast<float>(width);
    ensure().setOutline(color, _outlineWidth);
}

void ButtonLabel::shrinkToWidth(float width) {
    if (!exists() || width <= 0) return;
    const float fullWidth = label()->contentSize().width;
    // A label 125 wide with a limit of 100 gets a scale of 0.8.
    if (fullWidth > width) label()->setScale(width / fullWidth);
}

void ButtonLabel::showLook(bool pressed) {
    if (!exists()) return;
    label()->setTextColor(pressed ? _pressedColor : _color);
    // An empty text is skipped, so a button without a pressed text keeps its caption during a
    // press.
    if (const std::string& text = pressed ? _pressedText : _text; !text.empty()) label()->setText(text);
    if (label()->hasOutline())
        label()->setOutline(pressed ? _pressedOutlineColor : _outlineColor, _outlineWidth);
}

Size ButtonLabel::size() const {
    if (!exists()) return {};
    const Vec2 size = scaledSize(*label());
    return {size.x, size.y};
}

float ButtonLabel::sizeOrPresent(float fontSize) const {
    if (fontSize > 0) return fontSize;
    return exists() ? label()->fontSize() : kDefaultFontSize;
}

}  // namespace qelvar
