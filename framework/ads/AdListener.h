#pragma once

namespace qelvar::exp {

/// Hears of every advertisement, whoever asked for it: the unit tells a listener whether a reward is its own.
/// It must leave the manager before it is destroyed, and may do so inside a callback.
class AdListener {
public:
    /// It was watched to the end.
    virtual void onRewardReceived(int unit) = 0;
    /// It was closed early, failed, or cannot be offered.
    virtual void onRewardFailed(int /*unit*/) {}

    virtual void onInterstitialShowing() {}
    virtual void onInterstitialClosed() {}
    virtual void onOpenAdShowing() {}
    virtual void onOpenAdClosed() {}

protected:
    ~AdListener() = default;
};

}  // namespace qelvar::exp
