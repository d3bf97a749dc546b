/*
 * Plays the opening of a gift chest and pays its coins. The stage chooses the amount, picture and
 * scale from one table. The entrance starts the chest, heap and claim buttons together, each with
 * its own delays, so their times must be kept in step by hand. A claim leads to showReward(),
 * which hands the coins to RewardAnimation. From then on _coinsInFlight marks a report still owed,
 * settled by the landing or by onExit().
 */
#include "Classes/game/dialogs/GameGiftRewardDialog.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Classes/game/GameGiftBox.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/RewardAnimation.h"
#include "Classes/game/dialogs/DialogParts.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"

using namespace engine;
using namespace qelvar;

namespace {

struct Heap {
    int coins;
    const char* image;
    float scale;
};

/// By stage.
constexpr std::array<Heap, 4> kHeaps{{
    {8, "game/img_box_coins_1.png", 1},
    {9, "game/img_box_coins_2.png", 1},
    {10, "res/img_bonus_coin.png", 0.7f},
    {12, "done/img_coin_pile.png", 0.6f},
}};

const Heap& heapOf(int stage) {
    // Stages 0 to 3 index the table, and anything else, such as -1 or 4, gets the last heap with
    // 12 coins.
    return stage >= 0 && stage < std::ssize(kHeaps) ? kHeaps[stage] : kHeaps.back();
}

/// Bulges to the right of the straight way.
Bezier arcBetween(Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    // The way turned a quarter clockwise. From (0, 0) to (0, 100) it is (100, 0), which puts the
    // control points at (15, 33) and (30, 66).
    const Vec2 right(way.y, -way.x);
    return {start + 0.33f * way + 0.15f * right, start + 0.66f * way + 0.3f * right, end};
}

void openChest(SpineAnimation* chest) {
    chest->setAnimation(1, "box_open", false);
    chest->setOnCompleteCallback([chest](const std::string& name) {
        // The name is checked because the looping "box_still" may complete too, and must not be
        // started afresh.
        if (name == "box_open") chest->setAnimation(1, "box_still", true);
    });
    Sounds::playEffect(Sounds::EffectType::BOX_OPEN);
    // Half a second after the opening, which itself starts at 0.5, so the sound meets the heap
    // that showBoxCoin() reveals at 1 second.
    chest->scheduleOnce("prize_sound", 0.5f, [] { Sounds::playEffect(Sounds::EffectType::BOX_PRIZE); });
}

}  // namespace

bool GameGiftRewardDialog::init(int stage) {
    // Must precede setupCoinReward(), which looks up the coins by it.
    _stage = stage;
    _slideIn = false;
    setupCoinReward();
    return WinRewardDialog::init(0, false, 0);
}

void GameGiftRewardDialog::setupCoinReward() {
    _coins = heapOf(_stage).coins;
}

const char* GameGiftRewardDialog::getBoxCoinFile() const {
    return heapOf(_stage).image;
}

float GameGiftRewardDialog::getBoxCoinScale() const {
    return heapOf(_stage).scale;
}

// ---- The show

void GameGiftRewardDialog::makeContent() {
    WinRewardDialog::makeContent();
    if (Node* ribbon = findChildById(_content, "ribbon")) ribbon->removeFromParent();
}

void GameGiftRewardDialog::showEnterAnimation(float delay) {
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), act::call([this] { showRewardAnimation(); }),
                            act::fadeTo(0.15f, _bgOpacity)));
    report(getEventPrefix() + "_show");
}

void GameGiftRewardDialog::showRewardAnimation() {
    constexpr float kClaimDelay = 1.5f;
    makeTopFireworks(_content, kFireworksZOrder);
    showBoxSpine();
    showBoxCoin();
    makeSlidingBlock(_content, {"sliding_block_2", {2, 5, 8, 10}});
    runFadeInAnim(_slidingBlock, kClaimDelay);
    makeClaimButtons(_content, kClaimDelay);
}

void GameGiftRewardDialog::showBoxSpine() {
    constexpr float kFlightSeconds = 0.33f;
    const GameScene* game = GameScene::getCurrent();
    const Vec2 target = visibleSize().center() + Vec2(0, 160);
    // Without a game scene the chest has no box to come from, and grows on the spot.
    const Vec2 start = game ? game->getGameGiftBoxSpinePosition() : target;

    auto* chest = make<SpineAnimation>(_content, "spine/box/grey_chest.json");
    paintGiftChest(chest, _stage);
    chest->setScale(0.33f);
    chest->setPosition(start);
    chest->runAction(act::sequence(
        act::spawn(act::bezierTo(kFlightSeconds, arcBetween(start, target)), act::scaleTo(kFlightSeconds, 1)),
        act::moveBy(0.17f, {0, 40})));
    // The flight of 0.33 and the hop of 0.17 seconds end just then, so the lid opens on a resting
    // chest.
    chest->scheduleOnce("spine_anim", 0.5f, [chest] { openChest(chest); });
}

void GameGiftRewardDialog::showBoxCoin() {
    Sprite* heap = makeSprite(_content, getBoxCoinFile());
    if (!heap) return;
    const float scale = getBoxCoinScale();
    heap->setOpacity(0);
    heap->setScale(0.2f * scale);
    Align(heap).centerX().centerY(220);
    Action* swell = act::sequence(act::scaleTo(0.03f, 0.4f * scale), act::scaleTo(0.13f, 1.2f * scale));
    // The four moves add up to 150: 18 + 145 - 22 + 9. The heap overshoots and settles.
    Action* jump = act::sequence(act::moveBy(0.03f, {0, 18}), act::moveBy(0.13f, {0, 145}),
                                 act::moveBy(0.23f, {0, -22}), act::moveBy(0.13f, {0, 9}));
    heap->runAction(act::sequence(act::delay(1), act::spawn(act::fadeIn(0.07f), swell, jump)));

    Label* amount = makeAmountLabel(heap, formatText("+%d", _coins), 56, 3);
    // Undoes the picture's own scale, which the label inherits as its child. The heap ends at 1.2
    // times that scale, so the text ends at 1.2 in every stage.
    amount->setScale(1 / scale);
    amount->setOpacity(0);
    Align(amount).centerBottom();
    amount->runAction(act::sequence(act::delay(1.23f), act::fadeIn(0.15f)));
}

// ---- The claim

void GameGiftRewardDialog::report(const std::string& event) const {
    Stats::onEvent(event, {{"type", GameGiftBox::getCapacity(_stage)}});
}

void GameGiftRewardDialog::reportClaim(bool withAd) const {
    report(withAd ? "Ad_game_giftBox_click" : getEventPrefix() + "_click");
}

bool GameGiftRewardDialog::isRewardAdUnit(int unit) const {
    return unit == AdUnit::kGameGiftBox;
}

void GameGiftRewardDialog::showRewardAd() {
    AdManager::shared().show(AdUnit::kGameGiftBox);
}

void GameGiftRewardDialog::showReward(bool withAd) {
    // Set before the call, since rewardCoin() may call back at once, and reportPayment() does
    // nothing while this is false.
    _coinsInFlight = true;
    // The animation may outlive the dialog, so the callback holds it weakly and does nothing once
    // it is gone.
    RewardAnimation::rewardCoin(getCoinsToPay(withAd), [self = WeakPtr(this)] {
        if (auto* dialog = self.get()) {
            dialog->reportPayment();
            dialog->dismiss();
        }
    });
}

void GameGiftRewardDialog::onExit() {
    WinRewardDialog::onExit();
    reportPayment();
}

void GameGiftRewardDialog::reportPayment() {
    // Clears the flag as it reads it, so the landing and the later onExit() give one report
    // between them. A dialog that leaves without a claim gives none here.
    if (std::exchange(_coinsInFlight, false)) notifyCallback(0);
}
