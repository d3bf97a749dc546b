/*
 * Turns a text with named style tags into a node that draws it. Each factory hands on to a fuller
 * one, down to the last, which rewrites the named tags as font tags and then sets up the node. The
 * base style reaches the node apart from the text, as its defaults.
 */
#include "framework/text/RichTexts.h"

#include "framework/text/Format.h"
#include "framework/text/Split.h"
#include "framework/util/Colors.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Color kLinkColor{0x43, 0x7a, 0xee};

std::string openingTag(const RichTextStyle& style) {
    std::string tag = "<font";
    if (!style.face.empty()) tag += formatText(" face='%s'", style.face);
    if (style.size > 0) tag += formatText(" size='%f'", style.size);
    if (!style.color.empty()) tag += formatText(" color='%s'", style.color);
    return tag + ">";
}

// With a style "em" whose colour is "#ff0000", "<em>Hi</em>" becomes "<font
// color='#ff0000'>Hi</font>". Tags that no style names stay as they are.
std::string withFontTags(std::string text, const RichTextStyles& styles) {
    for (const auto& [name, style] : styles) {
        replaceAll(text, "<" + name + ">", openingTag(style));
        replaceAll(text, "</" + name + ">", "</font>");
    }
    return text;
}

}  // namespace

RichText* makeRichText(Node* parent, const std::string& text, const std::string& face, float size,
                       const std::string& color) {
    return makeRichText(parent, text, RichTextStyle{face, size, color});
}

RichText* makeRichText(Node* parent, const std::string& text, const RichTextStyle& base,
                       const RichTextStyles& styles) {
    RichTextDefaults defaults{.style = {.font = base.face, .color = toColor4B(base.color)},
                              .linkColor = kLinkColor};
    // A size of 0 means "not given", so the default that the engine's style already holds must not
    // be overwritten.
    if (base.size > 0) defaults.style.size = base.size;
    return makeRichText(parent, text, defaults, styles);
}

RichText* makeRichText(Node* parent, const std::string& text, const RichTextDefaults& defaults,
                       const RichTextStyles& styles) {
    auto* richText = makeAuto<RichText>(withFontTags(text, styles), defaults);
    richText->setAdaptsSize(false);
    richText->setAlignment(TextAlign::Center);
    if (parent) parent->addChild(richText);
    return richText;
}

}  // namespace qelvar
