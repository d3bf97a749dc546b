// The claim and its payment.

#include "Classes/game/dialogs/WinRewardDialog.h"

#include <utility>

#include "Classes/game/RewardAnimation.h"
#include "Classes/game/dialogs/NextWorldDialog.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"

namespace {

constexpr char kUnlockKey[] = "enable_reward";
constexpr float kUnlockSeconds = 5;

// Uses nothing of the reward dialog, which `showReward` dismisses as soon as the reward animation
// has been started.
void offerNextWorld() {
    qelvar::show<NextWorldDialog>(0.5f);
}

}  // namespace

bool WinRewardDialog::init(int round, bool firstPlay, float delay) {
    // Any round other than 1 and 2 counts as coins.
    _kind = round == 1 ? Kind::Hint : round == 2 ? Kind::Box : Kind::Coins;
    _showMedal = _kind != Kind::Coins || firstPlay;
    return DialogBase::init(delay);
}

void WinRewardDialog::onEnter() {
    DialogBase::onEnter();
    AdManager::shared().addAdListener(this);
}

void WinRewardDialog::onExit() {
    AdManager::shared().removeAdListener(this);
    DialogBase::onExit();
}

// ---- The claim

void WinRewardDialog::claim(bool withAd) {
    if (_busy) return;
    onReward();
    if (withAd) {
        // The factor and the track's time are kept together, so that the number paid and the place
        // of the marker still agree when the answer comes. A later request overwrites them.
        if (_slidingBlock) _markerStop = {_coinMultiplier, _slidingBlock->skeleton()->track(kTrack)->time()};
        showRewardAd();
    } else {
        pay(false);
    }
    reportClaim(withAd);
}

void WinRewardDialog::onReward() {
    setBusy(true);
    // Must follow `setBusy`, which cancels the timer under this key. If no answer comes within 5
    // seconds, the player can claim again.
    scheduleOnce(kUnlockKey, kUnlockSeconds, [this] { setBusy(false); });
}

void WinRewardDialog::setBusy(bool busy) {
    // Each change of the lock cancels the pending release, so an old timer cannot unlock a newer
    // claim.
    unschedule(kUnlockKey);
    _busy = busy;
    if (_slidingBlock) _slidingBlock->skeleton()->setTimeScale(busy ? 0 : 1);
}

std::string WinRewardDialog::getEventPrefix() const {
    return _kind == Kind::Box    ? "Ad_rewarded_box"
           : _kind == Kind::Hint ? "Ad_rewarded_hint"
                                 : "Ad_rewarded_coin";
}

// The manager reports a request for an advertisement itself.
void WinRewardDialog::reportClaim(bool withAd) const {
    if (!withAd) Stats::onEvent(getEventPrefix() + "_click");
}

// ---- The advertisement

void WinRewardDialog::showRewardAd() {
    AdManager::shared().show(_kind == Kind::Box    ? AdUnit::kBoxX3
                             : _kind == Kind::Hint ? AdUnit::kHintX3
                                                   : AdUnit::kCoinXN);
}

bool WinRewardDialog::isRewardAdUnit(int unit) const {
    return unit == AdUnit::kCoinXN || unit == AdUnit::kHintX3 || unit == AdUnit::kBoxX3;
}

void WinRewardDialog::onRewardReceived(int unit) {
    // An answer may come after the lock has timed out and the plain reward was taken, so `_paid`
    // and not `_busy` guards the payment.
    if (!isRewardAdUnit(unit) || _paid) return;
    // During a slow advertisement the marker has run on, but the tap decides.
    if (_markerStop) {
        // The marker goes back to where it was tapped. If that was at factor 4, ten coins become
        // 40, whatever it has passed since.
        _slidingBlock->skeleton()->setTrackTime(kTrack, _markerStop->time);
        setCoinMultiplier(_markerStop->factor);
    }
    pay(true);
}

void WinRewardDialog::onRewardFailed(int unit) {
    if (isRewardAdUnit(unit) && !_paid) setBusy(false);
}

// ---- The payment

void WinRewardDialog::pay(bool withAd) {
    _paid = true;
    // This time no release is scheduled, so the buttons stay locked until the dialog is gone.
    setBusy(true);
    showReward(withAd);
}

void WinRewardDialog::showReward(bool withAd) {
    // Used for hints and boxes only: a box of 10 coins and 1 hint becomes 20 and 2. Coins take the
    // marker's factor in `getCoinsToPay`.
    const int factor = withAd ? kAdMultiplier : 1;
    switch (_kind) {
        case Kind::Coins: RewardAnimation::rewardCoin(getCoinsToPay(withAd), offerNextWorld); break;
        case Kind::Hint: RewardAnimation::rewardHint(_hints * factor, offerNextWorld); break;
        case Kind::Box:
            RewardAnimation::rewardCoinAndHint(_coins * factor, _hints * factor, offerNextWorld);
            break;
    }
    dismiss();
}
