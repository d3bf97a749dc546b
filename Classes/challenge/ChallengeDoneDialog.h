#pragma once

#include "Classes/game/dialogs/WinRewardDialog.h"

/// The end of a won challenge: 5 coins, multiplied after an advertisement, and a medal the first time. It
/// stays until the coins have landed, and then leads back to the screen below the game by itself.
class ChallengeDoneDialog : public WinRewardDialog {
public:
    bool init(bool first, float delay);

protected:
    void showEnterAnimation(float delay) override;
    void showMedalAnimation() override;

    std::string getEventPrefix() const override { return "Ad_rewarded_challenge_coin"; }
    bool isRewardAdUnit(int unit) const override;
    void showRewardAd() override;
    void showReward(bool withAd) override;

private:
    void popScene();
};
