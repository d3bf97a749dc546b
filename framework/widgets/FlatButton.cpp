// The button's parts and its clicks.

#include "framework/widgets/FlatButton.h"

#include "framework/AppHooks.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr std::string_view kUnmuteKey = "unmute_click";
constexpr float kMuteSeconds = 0.5f;

}  // namespace

bool FlatButton::init(const std::string& iconName) {
    if (!iconName.empty()) setIcon(iconName);
    // A press without a pressed look of its own changes the opacity of the button itself, and
    // cascading passes that on to the parts.
    setCascadesOpacity(true);
    setTouchEnabled(true);
    return true;
}

// ---- Clicks

void FlatButton::setCallBack(const std::function<void()>& callback) {
    // Clears the click handler instead of wrapping an empty function, which would still play the
    // sound and then throw when called.
    if (!callback) return setClickCallback({});
    // The lambda holds its own copy, since the parameter is a reference that may not outlive this
    // call. The half second of muting counts from the callback's return.
    setClickCallback([this, callback] {
        if (isScheduled(kUnmuteKey)) return;
        app::playClickSound();
        callback();
        muteExtraClicks();
    });
}

void FlatButton::muteExtraClicks() {
    // The timer is the only record of being muted, so that a clean-up cannot leave the button muted for good.
    scheduleOnce(kUnmuteKey, kMuteSeconds, [] {});
}

// ---- Icon

void FlatButton::setIcon(const std::string& name, const std::string& clickName) {
    _icon.setImages(name, clickName);
    // A new icon must match a button that is being held. This comes after setImages because
    // fadeOnClick depends on whether the icon has a pressed image.
    _icon.showLook(_looksPressed && !fadeOnClick());
    requestLayout();
}

void FlatButton::setIconScale(float scale) {
    _icon.setScale(scale);
    requestLayout();
}

void FlatButton::setIconOffset(Vec2 offset) {
    _icon.setOffset(offset);
    requestLayout();
}

// ---- Label

ButtonLabel& FlatButton::labelToChange() {
    // Raises a flag and nothing more, so several label changes in a row can share one layout.
    requestLayout();
    return _label;
}

void FlatButton::setText(const std::string& text, float size) {
    labelToChange().setText(text, size);
}

void FlatButton::ensureLabel(const std::string& text, float size) {
    labelToChange().ensure(text, size);
}

void FlatButton::setFont(const std::string& fontName, float size) {
    labelToChange().setFont(fontName, size);
}

void FlatButton::enableBold() {
    labelToChange().ensure().setFont(defaultBoldFontName());
}

void FlatButton::enableLight() {
    labelToChange().ensure().setFont(defaultLightFontName());
}

void FlatButton::setTextColor(Color color) {
    labelToChange().setColor(color);
}

void FlatButton::enableOutline(Color color, int size) {
    labelToChange().setOutline(color, size);
}

void FlatButton::enableShadow(Color color, Vec2 offset) {
    labelToChange().ensure().setShadow(color, offset);
}

void FlatButton::setLabelOffset(Vec2 offset) {
    labelToChange().setOffset(offset);
}

void FlatButton::enableAutoScale(float width) {
    // A width of 0 still switches the scaling on: the optional then holds a value, which
    // fitLabelAndSize reads as the button's own width.
    _autoScaleWidth = width;
    requestLayout();
}

void FlatButton::enableUnderline() {
    // A second call keeps the existing line. The new node is empty until the layout draws into it,
    // when the label has its place.
    if (_underline) return;
    _underline = makeRef<DrawNode>();
    addChild(_underline, ButtonPart::kZOrder);
    requestLayout();
}

void FlatButton::setUnderlineOffset(float offset) {
    _underlineOffset = offset;
    // The layout is what draws the line again at its new height.
    requestLayout();
}

// ---- Background

void FlatButton::setBackground(const std::string& name, const Rect& capInsets) {
    _background.setImages(name, capInsets);
    requestLayout();
}

void FlatButton::setClickBackground(const std::string& name, const Rect& capInsets) {
    _background.setPressedImage(name, capInsets);
    requestLayout();
}

void FlatButton::setBackgroundImgColor(Color normal, Color pressed) {
    // Needs no layout, as a tint changes neither size nor place.
    _background.tintImages(normal, pressed);
}

void FlatButton::removeBackground() {
    _background.removeImages();
    requestLayout();
}

void FlatButton::setBackgroundColor(Color normal, Color pressed) {
    _background.setColors(normal, pressed);
    // The layout ends by spreading the background over the inner area, which the new colours need
    // too.
    requestLayout();
}

}  // namespace qelvar
