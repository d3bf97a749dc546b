#pragma once

#include "Classes/online/AdDisableListener.h"
#include "Classes/online/AdUnit.h"
#include "framework/ads/BaseAdManager.h"

/// The game's advertisements, and its rules for how often they may come. A screen calls `show` with an
/// `AdUnit`, and pays the reward itself when its `qelvar::exp::AdListener` hears that it was earned.
class AdManager final : public qelvar::exp::BaseAdManager {
public:
    static AdManager& shared();

    /// A rewarded unit ends in `onRewardReceived` or `onRewardFailed`. An interstitial may be dropped without
    /// a word, so nothing should wait for one.
    void show(int unit);

    /// Dropped when it follows another request within five seconds.
    void showInterstitial(int unit) override;
    /// Offline and with none ready, it shows the no-connection dialog instead, and fails when that closes.
    void showRewarded(int unit) override;

    /// Empty for a number that is no unit.
    const std::string& getUnitName(int unit) const override;
    bool freqCtrl(int unit) const override;
    qelvar::exp::OpenAdVerdict canShowOpenAd() override;
    void onInterstitialShowing() override;

    bool isEnabled() const override { return _enabled; }
    void setEnabled(bool enabled);
    /// Hides the banner, and tells the listeners.
    void notifyAdDisabled();
    void addAdDisableListener(AdDisableListener* listener) { _disableListeners.add(listener); }
    void removeAdDisableListener(AdDisableListener* listener) { _disableListeners.remove(listener); }

    /// 1 for the first 24 hours, and 0 before the first launch is recorded.
    int getInstalledDays() const;

private:
    void sendReward(int) override {}

    bool _enabled = true;
    std::time_t _lastInterstitialRequest = 0;
    qelvar::ListenerList<AdDisableListener> _disableListeners;
};

/// Its fellows `getBannerAdHeight` and `isBannerOnTop` are in framework/AppHooks.h.
bool isBannerShowing();
