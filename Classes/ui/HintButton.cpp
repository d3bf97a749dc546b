/*
 * Shows the stock of hints in a bubble on the button and plays a beat when hints are collected.
 * While on screen the button listens to UserData, and each change rewrites the count label; the
 * press handlers swap the bubble's picture along with the button's own look.
 */
#include "Classes/ui/HintButton.h"

#include "Classes/ui/Effects.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kBubble[] = "common/img_ad_nor.png";
constexpr char kPressedBubble[] = "common/img_ad_click.png";
constexpr int kBubbleZOrder = 20;

}  // namespace

bool HintButton::init() {
    if (!FlatButton::init("hint/btn_hint")) return false;

    _bubble = makeSprite(nullptr, kBubble);
    // The count label hangs on the bubble, and onHintChanged() uses that label unchecked, so
    // init() cannot go on without it.
    if (!_bubble) return false;
    addChild(_bubble, kBubbleZOrder);
    Align(_bubble).rightMargin(-16).topMargin(-5);

    _countLabel = makeBoldLabel(_bubble, "0", 24, {102, 102, 102});
    Align(_countLabel).centerX();
    return true;
}

// ---- The stock

void HintButton::onEnter() {
    FlatButton::onEnter();
    UserData::shared().addHintChangedListener(this);
    // Replaces the "0" from init() with the real stock, including changes made while off screen.
    onHintChanged();
}

void HintButton::onExit() {
    UserData::shared().removeHintChangedListener(this);
    FlatButton::onExit();
}

void HintButton::onHintChanged() {
    const int stock = UserData::shared().getHint();
    const bool isEmpty = stock <= 0;
    _countLabel->setText(isEmpty ? "+" : std::to_string(stock));
    qelvar::setFontSize(_countLabel, isEmpty ? 32 : 24);
    // Placed last, once the text and font size are settled. The larger "+" sits 3 higher than a
    // number.
    Align(_countLabel).centerY(isEmpty ? 7 : 4);
}

void HintButton::showHintCollect(int count, float delay) {
    if (count < 1) return;
    Action* beat = act::sequence(act::call([this] { showCollectBurst(*this, getCenter(this)); }),
                                 act::scaleTo(0.07f, {1.2f, 0.8f}), act::scaleTo(0.1f, {0.8f, 1.2f}));
    // A beat ends stretched at {0.8, 1.2}, so the closing step brings the scale back to 1. With a
    // count of 3 there are three beats and one such step.
    runAction(act::sequence(act::delay(delay), act::repeat(count, beat), act::scaleTo(0.07f, 1)));
}

// ---- Looks

void HintButton::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    if (_bubble) _bubble->setImage(kBubble);
}

void HintButton::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    if (_bubble) _bubble->setImage(kPressedBubble);
}
