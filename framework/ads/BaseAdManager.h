#pragma once

#include <ctime>
#include <string>

#include "framework/ads/AdListener.h"
#include "framework/util/ListenerList.h"

namespace qelvar::exp {

/// Whether an advertisement may be shown as the app opens. The Java part knows these numbers.
enum class OpenAdVerdict {
    Allowed = 0,
    TooSoon = 1,
    DialogOpen = 2,
    PlayerTooNew = 3,
    Unavailable = 4,
    BackFromStore = 7,
};

/// The native half of advertising: it asks the Java part for advertisements, passes on to the listeners what
/// becomes of them, and keeps the banner away while the app is in the background. The app derives the one
/// instance, and names the units. Engine thread only.
class BaseAdManager {
public:
    BaseAdManager(const BaseAdManager&) = delete;
    BaseAdManager& operator=(const BaseAdManager&) = delete;

    /// Null until the app has made its manager.
    static BaseAdManager* getInstance() { return _sharedInstance; }

    virtual void onLaunch() {}
    virtual void onForeground() { restoreBanner(); }
    virtual void onBackground() { tempHideBanner(); }

    virtual bool isEnabled() const { return true; }
    bool isReady(int unit) const;

    /// No listener hears of one that the rules refuse.
    virtual void showInterstitial(int unit);
    /// Blocks input until the Java part answers.
    virtual void showRewarded(int unit);

    virtual const std::string& getUnitName(int unit) const = 0;
    /// True when the rules forbid an interstitial of this unit now.
    virtual bool freqCtrl(int unit) const = 0;

    void addAdListener(AdListener* listener) { _listeners.add(listener); }
    void removeAdListener(AdListener* listener) { _listeners.remove(listener); }
    // For the rewarded advertisement that was last asked for.
    void notifyRewardReceived();
    void notifyRewardFailed();

    // ---- The banner

    void showBanner();
    void hideBanner();
    // These leave the screens' wish as it is.
    void tempHideBanner();
    void restoreBanner();
    /// Whether the screens want it, whatever the platform shows.
    bool isBannerShowing() const { return _bannerShowing; }
    /// In design points; 0 while advertisements are off.
    float getBannerHeight() const;

    // ---- What the Java part reports and asks

    virtual void onRewardAdStarted();
    virtual void onRewardAdShowing() {}
    virtual void onRewardAdCompleted();
    /// The reward is due now, once, if the advertisement was completed.
    virtual void onRewardAdClosed();
    virtual void onRewardAdFailed();
    virtual void onInterstitialShowing();
    virtual void onInterstitialClosed();
    virtual void onOpenAdShowing();
    virtual void onOpenAdClosed();

    virtual OpenAdVerdict canShowOpenAd();
    /// Spares the player one app-open advertisement: the one on returning from the store's review.
    virtual void setJumpToStoreToRate() { _jumpToStoreToRate = true; }

protected:
    BaseAdManager() { _sharedInstance = this; }
    ~BaseAdManager();

    /// Called before the listeners hear of a reward.
    virtual void sendReward(int unit) = 0;

    virtual void showLoading(float delay);
    virtual void dismissLoading();
    virtual void showRewardAdFailed();
    virtual void doShowBanner();
    virtual void doHideBanner();

    std::time_t secondsSinceLastAd() const;

    ListenerList<AdListener> _listeners;

private:
    void stampLastAdTime();

    static inline BaseAdManager* _sharedInstance = nullptr;

    std::time_t _lastAdTime = 0;
    int _rewardUnit = 0;
    bool _rewardEarned = false;
    bool _bannerShowing = false;
    bool _bannerSuspended = false;
    bool _jumpToStoreToRate = false;
};

}  // namespace qelvar::exp
