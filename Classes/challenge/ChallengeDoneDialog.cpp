/*
 * Runs the end of a won challenge, from the medal to the return to the screen below. The entrance
 * is one chain of actions that ends with the ribbon and the reward. The base class supplies the
 * dialog and the amount to pay, and this class supplies the advertisement unit and the coin
 * animation. When that animation reports its end, a short timer replaces the scene.
 */
#include "Classes/challenge/ChallengeDoneDialog.h"

#include "Classes/game/RewardAnimation.h"
#include "Classes/home/ScreenBelow.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TransitionLayer.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/Navigation.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kCoins = 5;
constexpr char kMedalAtlas[] = "spine/challenge/collect_medal.atlas";
constexpr float kMedalRise = 100;
constexpr float kFadeSeconds = 0.15f;
/// The medal's skeleton has settled by then.
constexpr float kMedalSeconds = 2.15f;
constexpr float kPopDelay = 0.27f;

void playMedalPart(Node* parent, const std::string& skeleton, const std::string& animation) {
    auto* node = make<SpineAnimation>(parent, skeleton, kMedalAtlas);
    if (!node) return;
    node->setPosition(getCenter(parent) + Vec2(0, kMedalRise));
    node->setAnimation(1, animation, false);
    // Removal waits for the next frame, because the node is still running its own completion
    // callback here.
    node->setOnCompleteCallback([node](const std::string&) { removeNextFrame(node); });
}

}  // namespace

bool ChallengeDoneDialog::init(bool first, float delay) {
    // Both amounts are set before the base's init, so that they are in place for whatever it
    // builds.
    _hints = 0;
    _coins = kCoins;
    return WinRewardDialog::init(0, first, delay);
}

void ChallengeDoneDialog::showEnterAnimation(float delay) {
    setOpacity(0);
    // _showMedal is read while the chain is built, so it must be settled before this call. With a
    // medal, the ribbon and the reward come 0.15 + 2.15 = 2.3 seconds after the delay; without
    // one, 0.15 seconds after it.
    runAction(act::sequence(act::delay(delay), act::call([this] { showMedalAnimation(); }),
                            act::fadeTo(kFadeSeconds, _bgOpacity), act::delay(_showMedal ? kMedalSeconds : 0),
                            act::call([this] {
                                showRibbonAnimation();
                                showRewardAnimation();
                            })));
    // Reported as soon as the chain starts, without waiting for the delay. The name becomes
    // "Ad_rewarded_challenge_coin_show".
    Stats::onEvent(getEventPrefix() + "_show");
}

void ChallengeDoneDialog::showMedalAnimation() {
    if (!_showMedal) return;
    playMedalPart(this, "spine/challenge/challenge_medal.json", "challenge_medal");
    playMedalPart(this, "spine/challenge/challenge_spark.json", "spark_animation");
    Sounds::playEffect(Sounds::EffectType::CHALLENGE_WIN_MEDAL);
}

bool ChallengeDoneDialog::isRewardAdUnit(int unit) const {
    // Keeps the rewards of other advertisement units from counting for this dialog.
    return unit == AdUnit::kChallengeCoinXN;
}

void ChallengeDoneDialog::showRewardAd() {
    AdManager::shared().show(AdUnit::kChallengeCoinXN);
}

void ChallengeDoneDialog::showReward(bool withAd) {
    // The coin animation may outlast the dialog, so its callback checks the weak pointer before it
    // sets the timer.
    RewardAnimation::rewardCoin(getCoinsToPay(withAd), [self = WeakPtr(this)] {
        if (ChallengeDoneDialog* dialog = self.get())
            dialog->scheduleOnce("pop_scene", kPopDelay, [dialog] { dialog->popScene(); });
    });
}

void ChallengeDoneDialog::popScene() {
    if (Scene* scene = ancestor<Scene>()) make<TransitionLayer>(scene);
    // Takes the screen below off the stack and makes it the running scene; this happens even if
    // the dialog has no scene above it to cover.
    Director::shared().replaceScene(TransitionCustom::create(popScreenBelow(), "trans/game_to_home"));
    dismiss();
}
