/*
 * Builds a panel with two ways to get one hint, an advertisement or 100 coins, and hands the hint
 * over. The buttons pass through one lock, `_busy`, which the first tap takes; an advertisement
 * that fails and a purchase without enough coins release it. Both ways end in `grantHint`, the
 * coin one directly and the advertisement through the listener that is registered while the dialog
 * is on screen. Granting and closing each report a result and then dismiss the dialog.
 */
#include "Classes/game/dialogs/HintAcquireDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/game/RewardAnimation.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/CoinHud.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/NumberFont.h"
#include "framework/dialogs/Toast.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

// Serves as both the button's text and the sum that is charged, so the two cannot drift apart.
constexpr int kPriceInCoins = 100;

constexpr float kPanelWidth = 588;
constexpr float kTitleWidth = 388;
constexpr float kTextWidth = 528;
constexpr float kTextBottom = 360;
/// How much higher the panel is than its text.
constexpr float kPanelExtraHeight = 495;
constexpr int kCoinHudZOrder = 10;

constexpr Size kOfferSize{211, 290};
constexpr Size kPriceButtonSize{362, 125};
constexpr Vec2 kPriceLabelOffset{6, 10};
/// A price keeps out of the button's rounded ends, which are this wide.
constexpr float kButtonRoundEnd = 42;
/// Smaller than elsewhere, which leaves the longer words for "free" their size in this short button.
constexpr float kPriceIconScale = 0.85f;
// An offer reaches from 50 to 340 above the panel's bottom, which leaves 20 below the text at
// `kTextBottom`. A taller offer needs a higher text and a larger `kPanelExtraHeight`.
constexpr float kOfferBottom = 50;
/// From the panel's middle to that of each offer.
constexpr float kOfferSpread = 110;

// The height of 0 leaves the label free to grow as its words wrap at the fixed width, and
// `makeContent` then reads that height.
Label* makeUsageText() {
    Label* text = makeLabel(nullptr, L_STR("HINT_ACQUIRE_USAGE"), 38, {102, 102, 102});
    text->setAlignment(TextAlign::Center);
    text->setDimensions({kTextWidth, 0});
    return text;
}

FlatButton* makePriceButton(const std::string& text, const std::string& icon) {
    FlatButton* button = makeGreenButton(kPriceButtonSize);
    button->setText(text);
    button->setIcon(icon);
    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    button->setIconScale(kPriceIconScale);
    // The icon and the label stand centred together, and the label's offset moves it right of that.
    button->enableAutoScale(kPriceButtonSize.width - 2 * (kButtonRoundEnd + kPriceLabelOffset.x));
    button->setIconOffset({-10, 8});
    button->setLabelOffset(kPriceLabelOffset);
    // The row is laid out at full size, with 362 - 2 * (42 + 6) = 266 for icon and text, and then
    // shrunk as a whole. On the offer the button is about 167 by 58.
    button->setScale(0.46f);
    return button;
}

}  // namespace

// ---- The content

void HintAcquireDialog::makeContent() {
    // The text is made before the panel, because the layout needs the final height. A text 90 high
    // gives a panel of 585, with the text's centre at 360 + 45 = 405 from the bottom.
    Label* text = makeUsageText();
    const float textHeight = text->contentSize().height;
    _content = makeNodeWithXml(nullptr, "layout/game/hint_acquire_dialog.xml",
                               {{"width", formatText("%f", kPanelWidth)},
                                {"height", formatText("%f", textHeight + kPanelExtraHeight)},
                                {"title_width", formatText("%f", kTitleWidth)}});
    if (!_content) return;

    _content->addChild(text);
    Align(text).centerBottom(kTextBottom + textHeight / 2);

    auto* coins = create<CoinHud>();
    // A child of the dialog and not of the panel, so its place follows the safe area whatever
    // height the text gives the panel.
    addChild(coins, kCoinHudZOrder);
    coins->setPosition({200, getSafeAreaRect().maxY() - 60});

    makeFreeItemList();
    Stats::onEvent("Game_hint_show");
    onClick(findChildById<FlatButton>(_content, "btn_close"), &HintAcquireDialog::close);
}

void HintAcquireDialog::makeFreeItemList() {
    // The centres lie at 50 + 145 = 195 from the bottom and 110 to either side. With offers 211
    // wide, that leaves a gap of 9 between them.
    const float y = kOfferBottom + kOfferSize.height / 2;
    Align(makeFreeItem(true)).centerBottom(y).centerX(-kOfferSpread);
    Align(makeFreeItem(false)).centerBottom(y).centerX(kOfferSpread);
}

Node* HintAcquireDialog::makeFreeItem(bool free) {
    NineSlice* panel = makeScale9Sprite(_content, "hint/bg_shop.png", {47, 47, 2, 2});
    if (!panel) return nullptr;
    panel->setContentSize(kOfferSize);

    Label* count = makeTTF(panel, "x 1", kNumberFont, 44, {51, 51, 51});
    Align(count).centerBottom(kOfferSize.height - 45);

    Sprite* magnifier = makeSprite(panel, "hint/anim_1.png");
    if (magnifier) magnifier->setScale(0.5f);
    Align(magnifier).centerX().centerY(5);

    FlatButton* button = free ? makePriceButton(L_STR("Free"), "dialog/ic_ad")
                              : makePriceButton(std::to_string(kPriceInCoins), "coin/ic_hud");
    panel->addChild(button);
    Align(button).centerBottom(65);
    onClick(button, free ? &HintAcquireDialog::watchAd : &HintAcquireDialog::buyWithCoins);
    return panel;
}

// ---- The player's choice

void HintAcquireDialog::onClick(FlatButton* button, void (HintAcquireDialog::*step)()) {
    if (!button) return;
    button->setCallBack([this, step] {
        // The exchange sets the lock and yields its old value, so a second tap finds true and does
        // nothing. From then on the step must see to the release, or end the dialog.
        if (!std::exchange(_busy, true)) (this->*step)();
    });
}

// The lock stays on after this returns. `onRewardReceived` or `onRewardFailed` settles it.
void HintAcquireDialog::watchAd() {
    AdManager::shared().show(AdUnit::kHint);
    Stats::onEvent("Ad_game_hint_click");
}

void HintAcquireDialog::buyWithCoins() {
    if (!UserData::shared().useCoin(kPriceInCoins)) {
        // The dialog stays open here, and without this release its close button would be dead too.
        _busy = false;
        return Toast::show(L_STR("Not enough coins"));
    }
    grantHint();
    Stats::onEvent("Game_hint_by_coin");
}

void HintAcquireDialog::close() {
    notifyCallback(kClosed);
    dismiss();
}

void HintAcquireDialog::grantHint() {
    // From here on, no further word of an advertisement may pay again or free the buttons.
    AdManager::shared().removeAdListener(this);
    // A reward can come after a failure has already released the lock, so it is taken again for
    // the time until the dialog is gone.
    _busy = true;
    RewardAnimation::rewardHint(1);
    notifyCallback(kGranted);
    dismiss();
}

// ---- The advertisement

void HintAcquireDialog::onEnter() {
    DialogBase::onEnter();
    AdManager::shared().addAdListener(this);
}

void HintAcquireDialog::onExit() {
    // Pairs with `onEnter`, so the manager does not keep a pointer to a dialog that has left the
    // screen. After a grant it is a second removal.
    AdManager::shared().removeAdListener(this);
    DialogBase::onExit();
}

void HintAcquireDialog::onRewardReceived(int unit) {
    if (unit == AdUnit::kHint) grantHint();
}

void HintAcquireDialog::onRewardFailed(int unit) {
    if (unit == AdUnit::kHint) _busy = false;
}
