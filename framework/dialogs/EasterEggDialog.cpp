/*
 * Builds a fixed-size white panel with three lines of text and a button, and leaves it in the
 * base's _content field instead of adding it to a parent here. Positions inside the panel are in
 * its own coordinates: the text lines are offset from its middle, the button's height is counted
 * from its lower edge. The button leads to dismiss().
 */
#include "framework/dialogs/EasterEggDialog.h"

#include "engine/text/Label.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Size kPanelSize{550, 480};
/// The panel stands a little above the middle of the screen.
constexpr float kPanelBelowMiddle = 150;

constexpr Color kInk{70, 70, 71, 255};
constexpr Color kMottoColor{153, 164, 172, 255};
constexpr Color kButtonInk{51, 51, 51, 255};

constexpr float kLogoAboveMiddle = 125;
constexpr float kProductAboveMiddle = 48;
constexpr float kMottoBelowMiddle = 25;
constexpr Size kButtonSize{140, 60};
constexpr float kButtonY = 95;
constexpr float kUnderlineThickness = 2;

void placeLine(Label* label, float aboveMiddle) {
    // With a height of 480 the middle is at 240, so an offset of 125 gives y = 365, and the
    // motto's -25 gives 215.
    label->setPosition({kPanelSize.width / 2, kPanelSize.height / 2 + aboveMiddle});
}

}  // namespace

void EasterEggDialog::makeContent() {
    auto* panel = makeAuto<ColorLayer>(kWhite, kPanelSize);
    const Vec2 middle = visibleSize().center();
    // The lower edge lies 150 below the screen's middle and the upper edge 480 - 150 = 330 above
    // it, which puts the panel's own middle 90 above the screen's.
    panel->setPosition({middle.x - kPanelSize.width / 2, middle.y - kPanelBelowMiddle});

    placeLine(makeBoldSystemLabel(panel, kEasterEggLogo, 64, kInk), kLogoAboveMiddle);
    placeLine(makeSystemLabel(panel, "PRODUCT", 32, kInk), kProductAboveMiddle);
    Label* motto = makeBoldSystemLabel(panel, kEasterEggPoem, 20, kMottoColor);
    motto->setAlignment(TextAlign::Center);
    placeLine(motto, -kMottoBelowMiddle);

    auto* back = make<FlatButton>(panel);
    back->setContentSize(kButtonSize);
    back->setPosition({kPanelSize.width / 2, kButtonY});
    Label* word = makeBoldSystemLabel(back, "BACK", 40, kButtonInk);
    word->setUnderline(kButtonInk, kUnderlineThickness);
    word->setPosition(kButtonSize.center());
    back->setCallBack([this] { dismiss(); });

    _content = panel;
}

}  // namespace qelvar
