#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/text/Label.h"
#include "framework/ads/AdListener.h"
#include "framework/dialogs/DialogBase.h"

class SubFlatButton;
namespace qelvar {
class SpineAnimation;
}

/// The end of a won round: its medal, and a reward that is claimed as it is or, after an advertisement,
/// multiplied. For coins a sliding marker chooses the factor. However taps and answers fall, the reward is
/// paid once. The other dialogs with such a claim derive from it.
class WinRewardDialog : public qelvar::DialogBase, public qelvar::exp::AdListener {
public:
    /// Round 0 pays coins, 1 a hint, and 2 a box with both. The first has its medal only in a first play.
    bool init(int round, bool firstPlay, float delay);

    void onEnter() override;
    void onExit() override;

    void onRewardReceived(int unit) override;
    void onRewardFailed(int unit) override;

protected:
    /// An animation of the sliding block, and what its events "times2" to "times5" stand for. These are the
    /// numbers that the animation shows.
    struct Factors {
        const char* animation;
        std::array<int, 4> values;
    };

    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

    virtual void showMedalAnimation();
    virtual void showRibbonAnimation();
    virtual void showRewardAnimation();

    virtual std::string getEventPrefix() const;
    virtual void reportClaim(bool withAd) const;
    virtual bool isRewardAdUnit(int unit) const;
    /// Locks the buttons and stops the marker, for 5 seconds unless the claim is settled sooner.
    virtual void onReward();
    virtual void showRewardAd();
    /// Pays, and sees to it that the dialog closes. It is called once at most.
    virtual void showReward(bool withAd);

    int getCoinsToPay(bool withAd) const { return _coins * (withAd ? _coinMultiplier : 1); }

    // The parent is as large as the screen.
    void makeSlidingBlock(engine::Node* parent, const Factors& factors);
    /// The advertisement's button appears after `delay` seconds, and the plain one a second later.
    void makeClaimButtons(engine::Node* parent, float delay);

    /// The node is hidden meanwhile, so that it takes no touches.
    static void runFadeInAnim(engine::Node* node, float delay);
    static engine::Label* makeAmountLabel(engine::Node* parent, const std::string& text, float size,
                                          float outline);

    bool _showMedal = false;
    /// Whether the reward rises from below when it follows a medal.
    bool _slideIn = true;
    int _coins = 10;
    int _hints = 1;
    qelvar::SpineAnimation* _slidingBlock = nullptr;

private:
    enum class Kind { Coins = 0, Hint = 1, Box = 2 };

    /// Where the marker stood when an advertisement was asked for.
    struct MarkerStop {
        int factor;
        float time;
    };

    static constexpr int kAdMultiplier = 2;
    static constexpr int kTrack = 1;

    // WinRewardDialogShow.cpp
    void showBox(engine::Node* parent);
    void showPrize(engine::Node* parent, const char* image, float rise, int amount);

    // WinRewardDialogButtons.cpp
    qelvar::FlatButton* makeAdButton(engine::Node* parent);
    qelvar::FlatButton* makeFreeButton(engine::Node* parent);
    void setCoinMultiplier(int factor);

    void claim(bool withAd);
    void setBusy(bool busy);
    void pay(bool withAd);

    Kind _kind = Kind::Coins;
    bool _busy = false;
    bool _paid = false;
    /// The marker sets out from this factor.
    int _coinMultiplier = 10;
    std::optional<MarkerStop> _markerStop;
    /// Null unless the reward is coins.
    SubFlatButton* _coinAdButton = nullptr;
};
