#pragma once

#include "framework/ads/AdListener.h"
#include "framework/dialogs/DialogBase.h"

namespace engine {
class Label;
}
namespace qelvar {
class FlatButton;
class SpineAnimation;
}  // namespace qelvar

/// The end of a coin hunt. When the time has run out it first offers more time for an advertisement; then, or
/// at once when the hunt is over, a box opens on the coins found, pays them into the wallet and leads home.
/// Every button takes one tap until the dialog is done with it.
class EventTaskDoneDialog : public qelvar::DialogBase, public qelvar::exp::AdListener {
public:
    enum State : int { TimeOut = 0, Done = 1 };
    /// What it reports: more time was earned, the coins were claimed, or the player gave up with none.
    enum Result : int { GaveUp = 0, Claimed = 1, Revived = 2 };

    /// `coins` is what the finds are worth.
    bool init(int coins, State state, float delay = 0);

    void onEnter() override;
    void onExit() override;

    void onRewardReceived(int unit) override;
    void onRewardFailed(int unit) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makeTimeOutBoard();
    void revive();
    void giveUp();
    void openBox();
    void claim();
    void backToHome();

    int _coins = 0;
    State _state = Done;
    bool _inputEnabled = true;
    /// The box, below the middle of the screen.
    qelvar::SpineAnimation* _box = nullptr;
    /// Null once it has gone.
    engine::Node* _board = nullptr;
};
