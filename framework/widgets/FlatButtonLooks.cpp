// The button's normal, pressed and disabled looks.

#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

// 40 percent of 255.
constexpr uint8_t kDimmedOpacity = 102;

constexpr int kClickMaskZOrder = 999;
constexpr float kClickMaskAlphaThreshold = 0.9f;
constexpr char kClickMaskFillName[] = "clipping_mask";

// Copies the local placement, so it fits only where the parents of both nodes share an origin and
// scale.
void placeLike(Node& copy, const Node& original) {
    copy.setAnchor(original.anchor());
    copy.setContentSize(original.contentSize());
    copy.setPosition(original.position());
    copy.setScale(original.scale());
}

}  // namespace

void FlatButton::setSelected(bool selected) {
    // showNormalLook picks the look from the new flag, so it serves for selecting as well as
    // deselecting.
    if (std::exchange(_selected, selected) != selected) showNormalLook();
}

void FlatButton::showNormalLook() {
    // The end of a press comes through here too, and must not lift a selected button.
    if (_selected) return onPressStateChangedToPressed();
    onPressStateChangedToNormal();
}

void FlatButton::showPressedLook() {
    onPressStateChangedToPressed();
}

void FlatButton::showDisabledLook() {
    // A button that is disabled under a finger must not stay down.
    if (_looksPressed) showNormalLook();
    // Needed even after the call above, which is skipped for a button that is not pressed. A
    // selected button still looks pressed here, so its background is asked for both states.
    _background.showLook(_looksPressed, true);
}

void FlatButton::onPressStateChangedToNormal() {
    applyLook(false);
}

void FlatButton::onPressStateChangedToPressed() {
    applyLook(true);
}

// Pressed text or text colours do not count: a button with nothing but a label dims, even if that
// label changes colour.
bool FlatButton::fadeOnClick() const {
    return !_background.hasPressedLook() && !_icon.hasPressedImage() && !_clickMask;
}

// The look is recorded first, for setIcon, showDisabledLook and a mask enabled later. The
// underline follows the label, whose colour and place have just changed.
void FlatButton::applyLook(bool pressed) {
    _looksPressed = pressed;
    if (fadeOnClick()) setOpacity(pressed ? kDimmedOpacity : 255);
    _background.showLook(pressed, !isEnabled());
    showLookOn(_icon, _label, pressed);
    redrawUnderline();
    if (_clickMask) _clickMask->setVisible(pressed);
}

void FlatButton::showLookOn(ButtonIcon& icon, ButtonLabel& label, bool pressed) {
    const Vec2 shift = pressed ? _clickInnerOffset : Vec2{};
    label.showLook(pressed);
    label.setShift(shift);

    // The label changes and moves on every press, but the icon of a dimming button keeps its
    // normal picture and place.
    const bool iconPressed = pressed && !fadeOnClick();
    icon.showLook(iconPressed);
    icon.setShift(iconPressed ? shift : Vec2{});
}

// ---- Underline

void FlatButton::redrawUnderline() {
    if (label()) drawUnderLine(label()->textColor());
}

// Does nothing until both line and label exist. The offset counts upwards from the bottom of the
// label's box, and the old line is cleared or both would show.
void FlatButton::drawUnderLine(Color color) {
    if (!_underline || !label()) return;
    const Rect box = label()->boundingBox();
    const float y = box.y + _underlineOffset;
    _underline->clear();
    _underline->drawLine({box.x, y}, {box.maxX(), y}, color);
}

// ---- Click mask

void FlatButton::enableBtnClickMask(Color color) {
    // A second call changes nothing, not even the colour.
    if (_clickMask) return;
    _clickMask = makeRef<ClippingNode>();
    _clickMask->setAlphaThreshold(kClickMaskAlphaThreshold);
    // The mask may be enabled while the button is held down.
    _clickMask->setVisible(_looksPressed);
    _clickMask->add<ColorLayer>(color)->setName(kClickMaskFillName);
    addChild(_clickMask, kClickMaskZOrder);
    requestLayout();
}

// Needs an existing mask, which doLayout checks. The stencil is built anew each time, from copies,
// because the originals must stay in the button to be drawn.
void FlatButton::ensureClickMask() {
    _clickMask->setContentSize(contentSize());
    _clickMask->childByName(kClickMaskFillName)->setContentSize(contentSize());

    auto* stencil = makeAuto<Node>();
    // The pressed picture comes first, since the mask shows only during the pressed look. Without
    // either picture, the background adds nothing to the stencil.
    const NineSlice* slab =
        _background.pressedImage() ? _background.pressedImage() : _background.normalImage();
    if (Node* copy = slab ? NineSlice::fromImage(slab->imageName(), slab->capInsets()) : nullptr) {
        placeLike(*copy, *slab);
        stencil->addChild(copy);
    }
    if (Node* copy = icon() ? Sprite::fromImage(_icon.normalImage()) : nullptr) {
        placeLike(*copy, *icon());
        stencil->addChild(copy);
    }
    _clickMask->setStencil(stencil);
}

}  // namespace qelvar
