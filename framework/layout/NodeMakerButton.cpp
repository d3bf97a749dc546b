/*
 * Carries a button's attributes over to a `FlatButton` in five steps: icon, text, text effects,
 * background and arrangement. An absent attribute mostly means that its setter is not called, so
 * the button keeps what it had. The steps share nothing but the button, yet the text has to come
 * before its effects.
 */
#include "engine/render/Sprite.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/layout/NodeMaker.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

// Colours and scale are handed on even without an "icon", so they can serve a button whose icon is
// set from code.
void setUpIcon(FlatButton& button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    if (const std::string icon = getString(element, "icon"); !icon.empty()) {
        button.setIcon(getLocalizedImage(icon));
        // Flipping has a flag of its own, so an icon such as an arrow can turn round while others
        // on the same screen do not. The image may have given no icon, hence the test.
        if (button.icon() && isMirrored(element, "iconFlipRTL")) button.icon()->setFlippedX(true);
    }
    if (has("iconColor")) button.setIconColor(getColor(element, "iconColor"));
    if (has("clickIconColor")) button.setClickIconColor(getColor(element, "clickIconColor"));
    if (has("iconScale")) button.setIconScale(getFloat(element, "iconScale"));
}

void setUpText(FlatButton& button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    // First, because a new font drops the label's colours and effects.
    if (has("font")) button.setFont(getString(element, "font"));
    // Text and size go in together. A "textSize" alone resizes the label without touching its
    // text.
    if (has("text")) {
        button.setText(getLocalizedText(element, "text"), getInt(element, "textSize"));
    } else if (has("textSize")) {
        button.setFontSize(getInt(element, "textSize"));
    }
    if (has("textColor")) button.setTextColor(getColor(element, "textColor"));
    if (has("clickTextColor")) button.setClickTextColor(getColor(element, "clickTextColor"));
}

void setUpTextEffects(FlatButton& button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    // The colour switches the outline on; "outlineSize" has no effect without it. A missing size
    // is passed as -1, which keeps it apart from an explicit 0.
    if (has("outlineColor")) {
        button.enableOutline(getColor(element, "outlineColor"), getInt(element, "outlineSize", -1));
    }
    if (has("clickTextOutlineColor"))
        button.setClickTextOutlineColor(getColor(element, "clickTextOutlineColor"));
    // Here too the colour is the switch: a "shadowOffset" alone gives no shadow.
    if (has("shadowColor")) button.enableShadow(getColor(element, "shadowColor"), getShadowOffset(element));
    // Bold wins when both weights are set.
    if (getBool(element, "bold")) {
        button.enableBold();
    } else if (getBool(element, "light")) {
        button.enableLight();
    }
    if (getBool(element, "underline")) button.enableUnderline();
    if (has("underlineOffset")) button.setUnderlineOffset(getFloat(element, "underlineOffset"));
}

// The image and the colours are independent: a button may have either or both.
void setUpBackground(FlatButton& button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    if (const std::string image = getString(element, "bg"); !image.empty()) {
        button.setBackground(image, getRect(element, "bgRect"));
    }
    // "bgColor" wins over "bgImgColor", and only one of the pairs is applied. The pressed colour
    // falls back to the normal one, so with "bgColor" alone the button does not change colour when
    // pressed. A click colour without its normal colour is not read.
    if (has("bgColor")) {
        const Color pressed = getColor(element, has("bgClickColor") ? "bgClickColor" : "bgColor");
        button.setBackgroundColor(getColor(element, "bgColor"), pressed);
    } else if (has("bgImgColor")) {
        const Color pressed = getColor(element, has("bgImgClickColor") ? "bgImgClickColor" : "bgImgColor");
        button.setBackgroundImgColor(getColor(element, "bgImgColor"), pressed);
    }
}

void setUpArrangement(FlatButton& button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    // Any other value leaves the arrangement that the button already has.
    if (getString(element, "textAlign") == "horizontal")
        button.setTextAlign(FlatButton::kTextAlign::Horizontal);
    if (has("textMargin")) button.setTextMargin(getFloat(element, "textMargin"));
    if (has("iconOffset")) button.setIconOffset(getVec2(element, "iconOffset"));
    if (has("textOffset")) button.setLabelOffset(getVec2(element, "textOffset"));
    if (has("clickInnerOffset")) button.setClickInnerOffset(getVec2(element, "clickInnerOffset"));
    // Switched on by the presence of "autoScale", whatever its value; the number comes from
    // "width".
    if (has("autoScale")) button.enableAutoScale(getFloat(element, "width"));
}

}  // namespace

// Static, so a button made in code can be set up from an element too. It must not be null. The
// order matters for the first three steps: a font set after the effects would drop them.
void NodeMaker::setFlatButtonProps(FlatButton* button, const Json& element) {
    setUpIcon(*button, element);
    setUpText(*button, element);
    setUpTextEffects(*button, element);
    setUpBackground(*button, element);
    setUpArrangement(*button, element);
}

}  // namespace qelvar
