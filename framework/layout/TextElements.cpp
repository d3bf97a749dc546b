/*
 * Builds labels, rich text and edit boxes from the attributes of a layout element. `createLabel`
 * picks a maker for the font, then limits the size, aligns the text and adds colour, shadow and
 * outline. The other functions hand their attributes straight to a maker or a new box, some with a
 * fallback. Displayed text and placeholders go through `getLocalizedText`.
 */
#include "framework/layout/TextElements.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "framework/layout/LayoutAttributes.h"
#include "framework/text/Labels.h"
#include "framework/text/Language.h"
#include "framework/text/RichTexts.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kDefaultLabelSize = 24;
constexpr float kDefaultRichTextSize = 12;

// The first match decides: a named font wins over "system", and that over "bold" and "light". So
// "bold" has no effect beside "font", and "light" has none beside "system" or "bold".
Label* makePlainLabel(const Json& element) {
    const std::string text = getLocalizedText(element, "text");
    const float size = getFloat(element, "textSize", kDefaultLabelSize);
    const bool bold = getBool(element, "bold");

    if (hasAttribute(element, "font")) return makeTTF(nullptr, text, getString(element, "font"), size);
    if (getBool(element, "system")) {
        return bold ? makeBoldSystemLabel(nullptr, text, size) : makeSystemLabel(nullptr, text, size);
    }
    if (bold) return makeBoldLabel(nullptr, text, size);
    return getBool(element, "light") ? makeLightLabel(nullptr, text, size) : makeLabel(nullptr, text, size);
}

// Without "autoScale", or without a positive width, the limit becomes the label's dimensions as it
// is, zeros included. Otherwise the label keeps its natural box and can only shrink: text 250 wide
// under a width of 100 gets a scale of 0.4, while text 80 wide is left alone. The height plays no
// part then.
void limitSize(Label& label, const Json& element) {
    const Size limit{getFloat(element, "width"), getFloat(element, "height")};
    if (limit.width <= 0 || !hasAttribute(element, "autoScale")) return label.setDimensions(limit);

    const float width = label.contentSize().width;
    if (width > limit.width) label.setScale(limit.width / width);
}

// A mirrored element swaps left and right, while the centre stays. Any other name leaves the
// label's alignment as it was.
void alignText(Label& label, const Json& element) {
    const std::string name = getString(element, "textAlign");
    const bool mirrored = isMirrored(element);
    if (name == "center") label.setAlignment(TextAlign::Center);
    if (name == "left") label.setAlignment(mirrored ? TextAlign::Right : TextAlign::Left);
    if (name == "right") label.setAlignment(mirrored ? TextAlign::Left : TextAlign::Right);
}

std::optional<InputMode> inputModeNamed(const std::string& name) {
    // Built once, on the first call. The keys are views of literals, which outlive the map, and a
    // name must match in case too.
    static const std::map<std::string_view, InputMode> modes{
        {"ANY", InputMode::Any},
        {"EMAIL_ADDRESS", InputMode::EmailAddress},
        {"NUMERIC", InputMode::Numeric},
        {"PHONE_NUMBER", InputMode::PhoneNumber},
        {"URL", InputMode::Url},
        {"DECIMAL", InputMode::Decimal},
        {"SINGLE_LINE", InputMode::SingleLine},
    };
    if (const auto mode = modes.find(name); mode != modes.end()) return mode->second;
    logError("Cannot build an edit box: there is no input mode \"%s\"", name.c_str());
    return std::nullopt;
}

}  // namespace

Label* createLabel(const Json& element) {
    Label* label = makePlainLabel(element);
    limitSize(*label, element);
    alignText(*label, element);
    label->setTextColor(getColor(element, "textColor"));
    if (hasAttribute(element, "shadowColor")) {
        label->setShadow(getColor(element, "shadowColor"), getShadowOffset(element));
    }
    if (hasAttribute(element, "outlineColor")) {
        label->setOutline(getColor(element, "outlineColor"), getInt(element, "outlineSize", 1));
    }
    return label;
}

Label* createBMFontLabel(const Json& element) {
    return makeBMFontLabel(nullptr, getLocalizedText(element, "text"), getString(element, "font"));
}

RichText* createRichText(const Json& element) {
    const float size = getFloat(element, "fontSize");
    const std::string color = getString(element, "color");
    // A size of zero or less falls back to 12, and an empty colour to white.
    return makeRichText(nullptr, getLocalizedText(element, "text"), getFontName(element),
                        size > 0 ? size : kDefaultRichTextSize, color.empty() ? "#ffffff" : color);
}

EditBox* createEditBox(const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    auto* box = makeAuto<EditBox>(getNodeSize(element));
    if (has("inputMode")) {
        const std::optional<InputMode> mode = inputModeNamed(getString(element, "inputMode"));
        // An unknown mode gives up the whole box. It is autoreleased, so there is nothing to free
        // here.
        if (!mode) return nullptr;
        box->setInputMode(*mode);
    }
    box->setFont(getFontName(element));
    box->setPlaceholder(getLocalizedText(element, "placeHolderText"));
    if (has("textSize")) box->setFontSize(getInt(element, "textSize"));
    if (has("placeHolderTextSize")) box->setPlaceholderFontSize(getInt(element, "placeHolderTextSize"));
    if (has("textColor")) box->setTextColor(getColor(element, "textColor"));
    if (has("placeHolderTextColor")) box->setPlaceholderColor(getColor(element, "placeHolderTextColor"));
    if (has("maxLength")) box->setMaxLength(getInt(element, "maxLength"));
    if (isRightToLeft()) box->setAlignment(TextAlign::Right);
    return box;
}

}  // namespace qelvar
