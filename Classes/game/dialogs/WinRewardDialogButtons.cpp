// The two ways to claim, and the marker that chooses the factor.

#include <algorithm>

#include "Classes/game/dialogs/WinRewardDialog.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/SubFlatButton.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kCoinIcon[] = "coin/ic_hud";
constexpr float kFadeInSeconds = 0.3f;
// The order ties each event to its factor: the position found here is the index into
// `Factors::values`.
constexpr std::array<std::string_view, 4> kMarkerEvents{"times2", "times3", "times4", "times5"};

std::string claimText(int factor) {
    return formatText(L_STR("CLAIM x %d"), factor);
}

// For hints and boxes, whose factor does not change, so the text is set once. The button comes
// without a parent, and `makeAdButton` attaches it.
FlatButton* makeFixedFactorButton(int factor) {
    FlatButton* button = makeGreenButton({550, 140});
    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    button->setText(claimText(factor));
    button->enableAutoScale(470);
    button->setLabelOffset({10, 10});
    button->setIcon("dialog/ic_ad");
    button->setIconOffset({-10, 10});
    return button;
}

/// The sum in large, with the factor above it.
SubFlatButton* makeCoinFactorButton(int coins, int factor) {
    constexpr Color kSlab{59, 216, 14};
    constexpr Color kOutline{36, 129, 8};
    constexpr Color kPressedOutline{32, 96, 13};
    constexpr Color kPressedText{204, 204, 204};

    auto* button = create<SubFlatButton>();
    button->setContentSize({490, 170});
    button->setBackground("common/btn_common", {60, 60, 3, 3});
    button->setBackgroundImgColor(kSlab, kSlab);
    button->setClickInnerOffset({0, -6});
    button->setTextAlign(FlatButton::kTextAlign::Horizontal);

    button->setFont(kNumberFont, 68);
    // With the starting values of 10 coins and factor 10 this reads "+100", until the marker's
    // first event replaces it.
    button->setText(formatText("+%d", coins * factor));
    button->enableOutline(kOutline, 3);
    button->setClickTextOutlineColor(kPressedOutline);
    button->setClickTextColor(kPressedText);
    button->setLabelOffset({10, -10});
    button->setIcon(kCoinIcon);
    button->setIconScale(1.2f);
    button->setIconOffset({0, -10});

    button->setSubText(claimText(factor), 34);
    button->enableSubLabelBold();
    button->enableSubOutline(kOutline, 3);
    button->setSubClickTextColor(kPressedText);
    button->enableSubClickOutline(kPressedOutline);
    button->setSubIcon("dialog/ic_ad_2");
    button->setSubIconOffset({75, 75});

    // The layout puts the factor at the end of the row, from where it goes to the middle.
    button->forceLayout();
    // The first layout gives the label's position, from which the shift is worked out, and the
    // second applies it. With the centre at 245 and the label at 400, the shift is -155.
    button->setSubLabelOffset({getCenter(button).x - button->subLabel()->position().x, 50});
    button->forceLayout();
    return button;
}

/// Underlines icon and text together, and leaves room around them for a finger.
void makeLink(FlatButton* button) {
    // The size is that of icon and text as they are now, so they must be set before this is
    // called. Content of 120 by 40 gives a button of 180 by 84, with the line from x = 90 - 60 =
    // 30 to 150, at y = 42 - 20 - 5 = 17.
    const Size content = button->getInstinctSize();
    button->setContentSize({content.width + 60, 84});
    const Vec2 start = getCenter(button) - content.center() - Vec2(0, 5);
    button->add<DrawNode>()->drawLine(start, start + Vec2(content.width, 0), kWhite);
}

}  // namespace

void WinRewardDialog::makeClaimButtons(Node* parent, float delay) {
    // Coins have the sliding block above the buttons, so both sit lower than for the other
    // rewards.
    const bool belowMarker = _kind == Kind::Coins;

    FlatButton* adButton = makeAdButton(parent);
    Align(adButton).centerX().centerY(belowMarker ? -290 : -260);
    runFadeInAnim(adButton, delay);
    // Waits for the fade to end, so the beat begins on a button that is fully visible. The timer
    // belongs to the button itself, which keeps the captured pointer valid when it fires.
    adButton->scheduleOnce("beat_anim", delay + kFadeInSeconds, [adButton] { adButton->runBeatAnim(3, -1); });

    FlatButton* freeButton = makeFreeButton(parent);
    Align(freeButton).centerX().centerY(belowMarker ? -430 : -390);
    runFadeInAnim(freeButton, delay + 1);
}

FlatButton* WinRewardDialog::makeAdButton(Node* parent) {
    // `_coinAdButton` is set for coins only and decides the next line too. The marker's events
    // write to it, so it must exist before the first of them arrives.
    if (_kind == Kind::Coins) _coinAdButton = makeCoinFactorButton(_coins, _coinMultiplier);
    FlatButton* button = _coinAdButton ? _coinAdButton : makeFixedFactorButton(kAdMultiplier);
    parent->addChild(button);
    button->setName("btn_claim_ad");
    button->setCallBack([this] { claim(true); });
    return button;
}

FlatButton* WinRewardDialog::makeFreeButton(Node* parent) {
    auto* button = make<FlatButton>(parent);
    button->setName("btn_claim");
    if (_kind == Kind::Coins) {
        button->setTextAlign(FlatButton::kTextAlign::Horizontal);
        button->setFont(kNumberFont, 44);
        // The plain sum, equal to what `getCoinsToPay` gives without an advertisement.
        button->setText(formatText("+%d", _coins));
        button->setIcon(kCoinIcon);
        button->setTextMargin(10);
    } else {
        button->setText(L_STR("Claim"), 28);
        button->enableBold();
    }
    // Comes after text, font and icon, because it measures them.
    makeLink(button);
    button->setCallBack([this] { claim(false); });
    return button;
}

void WinRewardDialog::makeSlidingBlock(Node* parent, const Factors& factors) {
    _slidingBlock = make<SpineAnimation>(parent, "spine/sliding_block.json");
    _slidingBlock->setName("sliding_block");
    Align(_slidingBlock).centerX().centerY(-65);
    _slidingBlock->setAnimation(kTrack, factors.animation, true);
    // The listener outlives this call, so it holds its own copy of the factors. With values of 2,
    // 4, 6 and 8, "times3" is found at index 1 and sets the factor to 4. Events with other names
    // are ignored.
    _slidingBlock->skeleton()->setEventListener(
        [this, factors](const AnimationTrack&, const std::string& event) {
            const auto found = std::ranges::find(kMarkerEvents, event);
            if (found != kMarkerEvents.end())
                setCoinMultiplier(factors.values[found - kMarkerEvents.begin()]);
        });
}

void WinRewardDialog::setCoinMultiplier(int factor) {
    // Stored first, because `getCoinsToPay` reads it for the text.
    _coinMultiplier = factor;
    // Runs on each marker event while the button is in view, so the texts change without a new
    // layout and the row keeps its place. The button is not checked for null, so this is for coin
    // rewards only.
    _coinAdButton->setTextWithoutLayout(formatText("+%d", getCoinsToPay(true)));
    _coinAdButton->setSubTextWithoutLayout(claimText(factor));
}

void WinRewardDialog::runFadeInAnim(Node* node, float delay) {
    if (!node) return;
    // Without the cascade the icon and the labels would appear at once instead of fading with
    // their button.
    enableCascadeOpacityRecursively(node);
    node->setOpacity(0);
    node->setVisible(false);
    // The node is shown while its opacity is still 0, so it does not flash before the fade.
    node->runAction(act::sequence(act::delay(delay), act::show(), act::fadeIn(kFadeInSeconds)));
}

Label* WinRewardDialog::makeAmountLabel(Node* parent, const std::string& text, float size, float outline) {
    Label* label = makeTTF(parent, text, kNumberFont, size);
    label->setOutline(kBlack, outline);
    return label;
}
