#pragma once

#include "framework/ads/AdListener.h"
#include "framework/dialogs/DialogBase.h"

/// Time is up in a challenge: an advertisement buys more time, or the player gives up. Only these two close
/// it; a failed advertisement leaves it open.
class ChallengeFailDialog : public qelvar::DialogBase, public qelvar::exp::AdListener {
public:
    enum Result { Revived = 1, GaveUp = 2 };

    bool init();

    void onEnter() override;
    void onExit() override;
    void onRewardReceived(int unit) override;

protected:
    void makeContent() override;
};
