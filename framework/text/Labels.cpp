/*
 * Creates text labels and later changes their weight or size. Apart from bitmap labels, the
 * factories settle on a font and end in `makeLabelIn`, which colours the label and attaches it. A
 * `Face` pairs the app's font with the system's for one weight, so that a new label can follow the
 * language and an existing one can keep its kind. For fitting, one function only scales, while the
 * other wraps, shrinks the font and scales last.
 */
#include "framework/text/Labels.h"

#include <algorithm>

#include "engine/text/Fonts.h"
#include "framework/AppHooks.h"
#include "framework/util/Numbers.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kShrinkStep = 2;

/// One weight, in the app's own font and in the system's.
struct Face {
    // Functions and not names, so the font is asked for anew each time a label needs it.
    std::string (*appFont)();
    std::string (*systemFont)();

    std::string fontForLanguage() const {
        std::string font = appFont();
        // The app's font needs both: a name that is a font file, and `shouldUseTTF` agreeing.
        // Otherwise the system font of the same weight steps in.
        return Fonts::isFontFile(font) && shouldUseTTF() ? font : systemFont();
    }
};

constexpr Face kRegular{defaultFontName, defaultSystemFont};
constexpr Face kBold{defaultBoldFontName, defaultSystemBoldFont};
constexpr Face kLight{defaultLightFontName, defaultSystemLightFont};

Label* makeLabelIn(std::string font, Node* parent, std::string_view text, float size, Color color) {
    auto* label = makeAuto<Label>(text, std::move(font), size);
    label->setTextColor(color);
    if (parent) parent->addChild(label);
    return label;
}

void setFace(Label* label, const Face& face) {
    // Goes by the label's kind and not by the current language, so a weight change does not move a
    // label between font files and system fonts.
    label->setFont(label->kind() == Label::Kind::TrueType ? face.appFont() : face.systemFont());
}

bool fits(const Label* label, Size box) {
    const Size size = label->contentSize();
    return size.width <= box.width && size.height <= box.height;
}

}  // namespace

Label* makeLabel(Node* parent, std::string_view text, float size, Color color) {
    return makeLabelIn(kRegular.fontForLanguage(), parent, text, size, color);
}

Label* makeBoldLabel(Node* parent, std::string_view text, float size, Color color) {
    return makeLabelIn(kBold.fontForLanguage(), parent, text, size, color);
}

Label* makeLightLabel(Node* parent, std::string_view text, float size, Color color) {
    return makeLabelIn(kLight.fontForLanguage(), parent, text, size, color);
}

Label* makeSystemLabel(Node* parent, std::string_view text, float size, Color color) {
    return makeLabelIn(defaultSystemFont(), parent, text, size, color);
}

Label* makeBoldSystemLabel(Node* parent, std::string_view text, float size, Color color) {
    return makeLabelIn(defaultSystemBoldFont(), parent, text, size, color);
}

Label* makeTTF(Node* parent, std::string_view text, const std::string& font, float size, Color color) {
    return makeLabelIn(Fonts::isFontFile(font) ? font : "fonts/" + font + ".ttf", parent, text, size, color);
}

Label* makeBMFontLabel(Node* parent, std::string_view text, const std::string& fontFile) {
    Label* label = Label::fromBitmapFont(fontFile, text);
    if (parent) parent->addChild(label);
    return label;
}

void setBold(Label* label, bool bold) {
    // Bold and light do not combine. Switching either one off gives the regular face, even if the
    // other had been set.
    setFace(label, bold ? kBold : kRegular);
}

void setLight(Label* label, bool light) {
    setFace(label, light ? kLight : kRegular);
}

void setFontSize(Label* label, float size) {
    label->setFontSize(size);
}

float getFontSize(const Label* label) {
    return label->fontSize();
}

void shrinkToWidth(Label* label, float width) {
    // Replaces the scale that the label had before.
    label->setScale(shrinkFactor(label->contentSize().width, width));
}

void scaleToFit(Label* label, Size box, float minFontSize) {
    // Only the width is fixed, so that the height of the wrapped text can be measured against the
    // box.
    label->setDimensions({box.width, 0});
    // From 21 with a minimum of 16 the sizes are 19, 17 and 16, since `max` stops the last step at
    // the minimum. A bitmap label reports size 0, so with a minimum of 0 or more it skips the loop
    // and can only be scaled.
    for (float size = label->fontSize(); size > minFontSize && !fits(label, box);) {
        size = std::max(size - kShrinkStep, minFontSize);
        label->setFontSize(size);
        if (label->kind() == Label::Kind::TrueType) label->setLineHeight(size);
    }
    if (fits(label, box)) return;
    const Size content = label->contentSize();
    // One scale serves both directions, so the smaller factor wins. Content of 200 by 50 in a box
    // of 100 by 40 needs 0.5 for the width and 0.8 for the height, and gets 0.5.
    label->setScale(
        std::min(shrinkFactor(content.width, box.width), shrinkFactor(content.height, box.height)));
}

}  // namespace qelvar
