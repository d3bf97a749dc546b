#pragma once

#include "Classes/game/dialogs/WinRewardDialog.h"

/// Pays the full gift box: its chest flies to the middle of the screen and gives up a heap of coins. The
/// dialog stays until they have reached the wallet, and then reports 0 and closes. If the scene ends
/// during their flight, it reports then, since they are paid all the same.
class GameGiftRewardDialog : public WinRewardDialog {
public:
    /// Any number that is no stage of the box stands for the last.
    bool init(int stage);

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showRewardAnimation() override;

    std::string getEventPrefix() const override { return "Game_giftBox"; }
    void reportClaim(bool withAd) const override;
    bool isRewardAdUnit(int unit) const override;
    void showRewardAd() override;
    void showReward(bool withAd) override;

private:
    void setupCoinReward();
    const char* getBoxCoinFile() const;
    float getBoxCoinScale() const;

    void showBoxSpine();
    void showBoxCoin();
    void report(const std::string& event) const;
    void reportPayment();

    int _stage = 0;
    bool _coinsInFlight = false;
};
