/*
 * Builds a language row on top of FlatButton, whose icon serves as the check box; selecting a row
 * only swaps that icon.
 */
#include "Classes/menus/LanguageItem.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Size kSize{600, 100};
constexpr char kBox[] = "rate/checkbox_%s.png";
constexpr Vec2 kBoxOffset{240, 0};
constexpr Color kNameColor{86, 93, 98, 255};
constexpr float kNameLeft = 60;
constexpr Color kDividerColor{189, 196, 202, 255};
constexpr Size kDividerSize{570, 2};
constexpr float kDividerLeft = 30;

}  // namespace

bool LanguageItem::init(Language language) {
    if (!FlatButton::init(formatText(kBox, "unsel"))) return false;
    setContentSize(kSize);
    setIconOffset(kBoxOffset);

    Label* name = makeBoldSystemLabel(this, getLangName(language), 36, kNameColor);
    // Anchored at its left edge, so names of any length start at the same x, 60.
    name->setAnchor({0, 0.5f});
    name->setAlignment(TextAlign::Left);
    name->setPosition({kNameLeft, kSize.height / 2});

    // The line starts at 30 and is 570 long, which together make the row's width of 600.
    add<ColorLayer>(kDividerColor, kDividerSize)->setPosition({kDividerLeft, 0});
    return true;
}

void LanguageItem::selectBox(bool selected) {
    // The word fills the pattern's gap: "sel" gives rate/checkbox_sel.png.
    setIcon(formatText(kBox, selected ? "sel" : "unsel"));
}
