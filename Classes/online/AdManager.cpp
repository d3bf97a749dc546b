/*
 * Decides whether an advertisement may come, and leaves the showing to `BaseAdManager`. `show`
 * sends a unit down the rewarded or the interstitial path, and each has its own check before the
 * base is called. The limits by time come from the remote configuration and are measured from the
 * last advertisement. Switching advertisements off hides the banner and tells the listeners.
 */
#include "Classes/online/AdManager.h"

#include <chrono>
#include <map>
#include <utility>

#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/NoInternetDialog.h"
#include "Classes/online/Stats.h"
#include "bridge/Device.h"
#include "bridge/RemoteConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "framework/nodes/Factories.h"

using namespace engine;
using qelvar::exp::AdListener;
using qelvar::exp::OpenAdVerdict;

namespace {

constexpr std::time_t kRequestGuardSeconds = 5;

// Names used in event names, such as "Ad_rewarded_hint_click". The numbers skip 4, so that one has
// no name.
const std::map<int, std::string> kAdUnitNames = {
    {AdUnit::kAdBreak, "ad_break"},
    {AdUnit::kChallengeFail, "challenge_fail"},
    {AdUnit::kChallengeDone, "challenge_done"},
    {AdUnit::kDailyDone, "daily_done"},
    {AdUnit::kHint, "hint"},
    {AdUnit::kCoinXN, "coin_xN"},
    {AdUnit::kHintX3, "hint_x3"},
    {AdUnit::kBoxX3, "box_x3"},
    {AdUnit::kGameGiftBox, "game_giftBox"},
    {AdUnit::kChallengeCoinXN, "challenge_coin_xN"},
    {AdUnit::kRevive, "revive"},
    {AdUnit::kDailyPlay, "daily_play"},
    {AdUnit::kDailyBox1, "daily_box1"},
    {AdUnit::kDailyBox2, "daily_box2"},
    {AdUnit::kCoinRushRevive, "coinRush_revive"},
};

/// The seconds that must lie between any advertisement and an interstitial of this unit. 0 is no limit, and
/// less than that switches the unit off.
int intervalOf(int unit) {
    switch (unit) {
        case AdUnit::kChallengeFail:
        case AdUnit::kChallengeDone: return zumbra::getIntConfig("ad_challenge_finish_interval");
        case AdUnit::kDailyDone: return zumbra::getIntConfig("ad_daily_interval");
        default: return 0;
    }
}

}  // namespace

AdManager& AdManager::shared() {
    return singleton<AdManager>();
}

void AdManager::show(int unit) {
    if (AdUnit::isRewarded(unit)) {
        Stats::onEvent("Ad_rewarded_" + getUnitName(unit) + "_click");
        showRewarded(unit);
    } else {
        showInterstitial(unit);
    }
}

void AdManager::showInterstitial(int unit) {
    const std::time_t now = Clock::shared().now();
    // The limit itself still counts as too soon: after a request at second 100, one at 105 is
    // dropped and one at 106 goes through. A dropped request does not move the time, so repeated
    // taps cannot put off the next one forever.
    if (now - _lastInterstitialRequest <= kRequestGuardSeconds) {
        logDebug("Request too quick, ignore");
        return;
    }
    // Noted before the base is asked, so a request counts whether or not an advertisement follows.
    _lastInterstitialRequest = now;
    BaseAdManager::showInterstitial(unit);
}

void AdManager::showRewarded(int unit) {
    // One that is already loaded is shown even offline.
    if (isReady(unit) || zumbra::getNetworkStatus() != "offline") {
        BaseAdManager::showRewarded(unit);
    } else if (auto* dialog = qelvar::show<NoInternetDialog>()) {
        dialog->setExitCallback([unit] { shared()._listeners.notify(&AdListener::onRewardFailed, unit); });
    }
}

const std::string& AdManager::getUnitName(int unit) const {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string kNoName;
    const auto found = kAdUnitNames.find(unit);
    return found == kAdUnitNames.end() ? kNoName : found->second;
}

// True holds the advertisement back. With 45 seconds since the last one, an interval of 60 gives
// true, 30 gives false, 0 gives false and -1 gives true.
bool AdManager::freqCtrl(int unit) const {
    const int interval = intervalOf(unit);
    return interval < 0 || (interval > 0 && secondsSinceLastAd() < interval);
}

OpenAdVerdict AdManager::canShowOpenAd() {
    const int interval = zumbra::getIntConfig("open_ad_interval");
    // Unlike in `freqCtrl`, a negative interval here sets no limit.
    if (interval > 0 && secondsSinceLastAd() < interval) return OpenAdVerdict::TooSoon;
    if (UserData::shared().getTotalFoundCount() < zumbra::getIntConfig("ad_break_first")) {
        return OpenAdVerdict::PlayerTooNew;
    }
    return BaseAdManager::canShowOpenAd();
}

void AdManager::onInterstitialShowing() {
    Settings::incr(Settings::kInterstitialShownCount, 1);
    BaseAdManager::onInterstitialShowing();
}

void AdManager::setEnabled(bool enabled) {
    // Only the change from on to off is announced; setting the same value again is silent. The new
    // value is stored first, so listeners that ask `isEnabled` get false.
    if (std::exchange(_enabled, enabled) && !enabled) notifyAdDisabled();
}

void AdManager::notifyAdDisabled() {
    hideBanner();
    _disableListeners.notify(&AdDisableListener::onAdDisabled);
}

int AdManager::getInstalledDays() const {
    const std::time_t firstLaunch = Settings::getTime(Settings::kFirstLaunchTime);
    if (firstLaunch == 0) return 0;
    const std::chrono::seconds elapsed(Clock::shared().now() - firstLaunch);
    // Whole days are counted and the division drops the rest: 86399 seconds give 0 + 1 = 1, and
    // 90000 give 1 + 1 = 2.
    return static_cast<int>(elapsed / std::chrono::days(1)) + 1;
}

bool isBannerShowing() {
    return AdManager::shared().isBannerShowing();
}
