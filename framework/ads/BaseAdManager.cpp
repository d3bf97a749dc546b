/*
 * Carries requests for advertisements to the bridge, and turns the bridge's reports into rewards,
 * spinner changes and listener calls. A rewarded one starts in showRewarded, which records the
 * unit; completion only marks the reward as earned, and closing pays it or reports failure. Only
 * one rewarded request is tracked at a time. The banner depends on two separate flags, the
 * screens' wish and the suspension in the background, and is shown only when the first is set and
 * the second is not.
 */
#include "framework/ads/BaseAdManager.h"

#include <algorithm>
#include <utility>

#include "bridge/Ads.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/dialogs/Toast.h"
#include "framework/text/Strings.h"

namespace qelvar::exp {

using namespace engine;

namespace {

/// An advertisement that is ready should be up before the spinner is.
constexpr float kSpinnerDelayWhenReady = 1.5f;

// Looks only at the scene's direct children, so a dialog nested deeper does not count.
bool hasDialog(const Scene& scene) {
    return std::ranges::any_of(scene.children(),
                               [](const auto& child) { return dynamic_cast<DialogBase*>(child.get()); });
}

}  // namespace

BaseAdManager::~BaseAdManager() {
    // A manager made later has already taken the shared pointer over, and must not lose it when
    // this one goes.
    if (_sharedInstance == this) _sharedInstance = nullptr;
}

bool BaseAdManager::isReady(int unit) const {
    return zumbra::isAdReady(unit);
}

void BaseAdManager::showInterstitial(int unit) {
    if (!isEnabled() || freqCtrl(unit)) {
        logDebug("[BaseAdManager]: freq ctrl");
        return;
    }
    zumbra::showAd(unit, getUnitName(unit));
}

void BaseAdManager::showRewarded(int unit) {
    // Clears what an earlier advertisement may have left, so that its completion cannot pay for
    // this one. Both fields are set before the request, since the reports that answer it rely on
    // them.
    _rewardEarned = false;
    _rewardUnit = unit;
    showLoading(isReady(unit) ? kSpinnerDelayWhenReady : 0);
    zumbra::showAd(unit, getUnitName(unit));
}

// The unit is copied, since a listener may ask for the next advertisement before the others have heard.
void BaseAdManager::notifyRewardReceived() {
    const int unit = _rewardUnit;
    _listeners.notify(&AdListener::onRewardReceived, unit);
}

void BaseAdManager::notifyRewardFailed() {
    const int unit = _rewardUnit;
    _listeners.notify(&AdListener::onRewardFailed, unit);
}

void BaseAdManager::showBanner() {
    if (!isEnabled()) return;
    // The wish is recorded even while the banner is suspended, so that restoreBanner can honour it
    // later. While advertisements are off, it is not recorded.
    _bannerShowing = true;
    if (!_bannerSuspended) doShowBanner();
}

void BaseAdManager::hideBanner() {
    _bannerShowing = false;
    doHideBanner();
}

void BaseAdManager::tempHideBanner() {
    _bannerSuspended = true;
    doHideBanner();
}

void BaseAdManager::restoreBanner() {
    _bannerSuspended = false;
    // Coming back to the foreground must not bring up a banner that the screens never asked for,
    // or have hidden in the meantime.
    if (_bannerShowing) doShowBanner();
}

float BaseAdManager::getBannerHeight() const {
    return isEnabled() ? zumbra::getBannerHeight() : 0;
}

void BaseAdManager::onRewardAdStarted() {
    dismissLoading();
    stampLastAdTime();
}

void BaseAdManager::onRewardAdCompleted() {
    // Nothing is paid yet: the player is still in the advertisement, and onRewardAdClosed settles
    // it.
    _rewardEarned = true;
    stampLastAdTime();
}

void BaseAdManager::onRewardAdClosed() {
    dismissLoading();
    stampLastAdTime();
    // The flag is read and cleared in one step, before anyone is told. A second report of closing
    // therefore cannot pay again, and a listener that asks for the next advertisement starts with
    // a clean flag.
    if (std::exchange(_rewardEarned, false)) {
        sendReward(_rewardUnit);
        notifyRewardReceived();
    } else {
        notifyRewardFailed();
    }
}

// Ends the request without a closing report, so it has to remove the spinner itself. The time of
// the last advertisement stays as it was.
void BaseAdManager::onRewardAdFailed() {
    dismissLoading();
    notifyRewardFailed();
    showRewardAdFailed();
}

void BaseAdManager::onInterstitialShowing() {
    stampLastAdTime();
    app::reportEvent("Ad_total_interstitial_show");
    _listeners.notify(&AdListener::onInterstitialShowing);
}

void BaseAdManager::onInterstitialClosed() {
    stampLastAdTime();
    _listeners.notify(&AdListener::onInterstitialClosed);
}

void BaseAdManager::onOpenAdShowing() {
    _listeners.notify(&AdListener::onOpenAdShowing);
}

void BaseAdManager::onOpenAdClosed() {
    // An app-open advertisement counts from its closing only, while an interstitial stamps the
    // time both when it shows and when it closes.
    stampLastAdTime();
    _listeners.notify(&AdListener::onOpenAdClosed);
}

OpenAdVerdict BaseAdManager::canShowOpenAd() {
    const Scene* scene = Director::shared().runningScene();
    if (!isEnabled() || !scene) return OpenAdVerdict::Unavailable;
    // Reading the flag uses it up, so just one advertisement is spared. It is tested before the
    // dialogs, so an open dialog does not save it for later, but it survives a call that ends as
    // Unavailable.
    if (std::exchange(_jumpToStoreToRate, false)) return OpenAdVerdict::BackFromStore;
    return hasDialog(*scene) ? OpenAdVerdict::DialogOpen : OpenAdVerdict::Allowed;
}

void BaseAdManager::showLoading(float delay) {
    LoadingLayer::show(delay);
}

void BaseAdManager::dismissLoading() {
    LoadingLayer::dismiss();
}

void BaseAdManager::showRewardAdFailed() {
    Toast::show(L_STR("ZUMBRA_AD_NOT_LOAD"));
}

void BaseAdManager::doShowBanner() {
    zumbra::showBanner();
}

void BaseAdManager::doHideBanner() {
    zumbra::hideBanner();
}

std::time_t BaseAdManager::secondsSinceLastAd() const {
    // Until the first stamp the last time is 0, so the result is the clock's whole value and reads
    // as a very long time ago.
    return Clock::shared().now() - _lastAdTime;
}

void BaseAdManager::stampLastAdTime() {
    _lastAdTime = Clock::shared().now();
}

}  // namespace qelvar::exp
