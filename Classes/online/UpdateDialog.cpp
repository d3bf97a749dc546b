/*
 * Supplies the parts that the base dialog asks for, then arranges them. makeContent() loads the
 * panel, getButton() adds buttons tagged with their index, and updateLayout() finds them again by
 * that tag. The panel's height follows from the message and the number of buttons, so the layout
 * has to run after the texts and buttons are in place.
 */
#include "Classes/online/UpdateDialog.h"

#include "Classes/ui/CommonButtons.h"
#include "engine/text/Label.h"
#include "framework/AppHooks.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Size kButtonSize{448, 143};
/// A longer text shrinks, so that it stays clear of the button's rounded ends.
constexpr float kButtonTextWidth = 380;
constexpr Size kLinkSize{200, 100};
constexpr float kLinkFontSize = 38;
constexpr float kMessageLineHeight = 54;
constexpr float kTitleWidth = 480;

// From the panel's top, and its height above and below the message.
constexpr float kLogoTop = 120;
constexpr float kTitleTop = 30;
/// A little above the panel, so that the title sits in its middle.
constexpr float kRibbonTop = -8;
constexpr float kMessageTop = 400;
constexpr float kHeightAboveMessage = 400;
constexpr float kHeightBelowOneButton = 270;
constexpr float kHeightBelowButtons = 410;

// The lower edges of the buttons.
constexpr float kOneButtonBottom = 80;
constexpr float kFirstButtonBottom = 216;
constexpr float kButtonStep = 166;
constexpr float kBelowPanelDrop = 40;
/// How far the panel rises for each button beyond two.
constexpr float kRisePerButton = 50;

// Gives the lower edge of a button, measured from the panel's lower edge. With several buttons,
// index 0 is at 216 and index 1 at 216 - 166 = 50. Index 2 comes to -116, which is outside the
// panel, and drops another 40 to -156 to stand clear of it.
float bottomOf(int index, int count) {
    if (count == 1) return kOneButtonBottom;
    const float bottom = kFirstButtonBottom - kButtonStep * index;
    return bottom > 0 ? bottom : bottom - kBelowPanelDrop;
}

}  // namespace

void UpdateDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/dialog/update_dialog.xml");
}

Label* UpdateDialog::getTitleLabel() {
    return findChildById<Label>(_content, "label_title");
}

Label* UpdateDialog::getMessageLabel() {
    return findChildById<Label>(_content, "label_msg");
}

// Makes the button for this index and hangs it into the panel, so _content must exist. Index 0 is
// green, 1 is blue, and any higher one is a link. Returns null if the button could not be made.
FlatButton* UpdateDialog::getButton(int index) {
    FlatButton* button = nullptr;
    if (index == 0) {
        button = makeGreenButton(kButtonSize);
    } else if (index == 1) {
        button = makeCommonButton("blue", kButtonSize);
    } else {
        button = make<FlatButton>(nullptr);
        if (!button) return nullptr;
        button->setFontSize(kLinkFontSize);
        button->enableUnderline();
        button->setContentSize(kLinkSize);
    }
    if (!button) return nullptr;
    if (index < 2) button->enableAutoScale(kButtonTextWidth);
    // updateLayout() finds the button by this tag.
    button->setTag(index);
    _content->addChild(button);
    return button;
}

void UpdateDialog::updateLayout() {
    const int count = _buttonCount;
    const float extra = count == 1 ? kHeightBelowOneButton : kHeightBelowButtons;
    Label* title = getTitleLabel();
    Label* message = getMessageLabel();
    // Must come before the message is measured, since the line height changes its height.
    if (message && shouldUseTTF()) message->setLineHeight(kMessageLineHeight);

    // A layout without a message gives the room of the whole screen.
    const float messageHeight =
        message ? message->contentSize().height * message->scale().y : visibleSize().height;
    const float width = _content->contentSize().width * _content->scale().x;
    // A message 200 high gives 200 + 400 + 270 = 870 with one button and 200 + 400 + 410 = 1010
    // with two. The size is set before the parts are placed, because their margins count from the
    // panel's edges.
    _content->setContentSize({width, messageHeight + kHeightAboveMessage + extra});

    if (title) {
        // Shrinks a wide title but never enlarges a narrow one: a width of 600 gives a scale of
        // 0.8, and 400 gives 1.2, which is cut to 1. An empty title of width 0 divides to infinity
        // and also ends at 1.
        const float fit = kTitleWidth / title->contentSize().width;
        title->setScale(fit < 1 ? fit : 1);
        Align(title).centerX(0).topMargin(kTitleTop);
    }
    if (Node* ribbon = findChildById(_content, "ribbon")) Align(ribbon).centerX(0).topMargin(kRibbonTop);
    if (Node* logo = findChildById(_content, "logo")) Align(logo).centerX(0).topMargin(kLogoTop);
    if (message) Align(message).centerX(0).topMargin(kMessageTop);

    for (int i = 0; i < count; ++i) {
        auto* button = dynamic_cast<FlatButton*>(_content->childByTag(i));
        if (!button) continue;
        Align(button).centerX(0);
        const float height = button->contentSize().height * button->scale().y;
        // Turns the lower edge into the y of the anchor. An anchor at half of a height of 143 puts
        // the first of two buttons at 216 + 71.5 = 287.5.
        button->setY(bottomOf(i, count) + button->anchor().y * height);
    }
    // One button lowers the panel by 50, two leave it, and three raise it by 50 to make room for
    // the link below it. The shift is added to the present position, so it counts anew with each
    // call.
    _content->setY(_content->position().y + (count - 2) * kRisePerButton);
}
