#pragma once

#include <cstddef>
#include <vector>

#include "Classes/game/RewardAnimation.h"
#include "framework/ads/AdListener.h"
#include "framework/dialogs/DialogBase.h"

namespace qelvar {
class FlatButton;
class SpineAnimation;
}  // namespace qelvar

/// The end of a won daily day: three reward boxes, of which the first opened is free and each further one
/// costs an advertisement, and a board with the best of the three. Claiming flies what the opened boxes hold
/// into the counters and goes back to the screen below the game.
class DailyTaskDoneDialog : public qelvar::DialogBase, public qelvar::exp::AdListener {
public:
    struct Reward {
        int hints = 0;
        int coins = 0;
    };

    static constexpr size_t kBoxCount = 3;

    /// Three rewards in random order. The hint rewards that were drawn take the places of the cheapest coin
    /// amounts, so the dearest amount is always among them.
    static std::vector<Reward> generateRewards();
    /// The first of the highest, a hint counting as 100 coins.
    static size_t bestOf(const std::vector<Reward>& rewards);

    ~DailyTaskDoneDialog() override;

    void onEnter() override;
    void onExit() override;

    void onRewardReceived(int unit) override;
    void onRewardFailed(int unit) override;

    /// Nothing while an advertisement is on its way, after the claim, or for a box that is open.
    void onClick(size_t box);
    /// Nothing while busy.
    void claimRewards();

    const std::vector<Reward>& getRewards() const { return _rewards; }
    const std::vector<size_t>& getOpened() const { return _opened; }
    qelvar::FlatButton* getOpenButton(size_t box) const;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    qelvar::SpineAnimation* makeBox();
    qelvar::FlatButton* makeButton();
    engine::Node* makeItem(RewardType type, int amount, bool withLight);

    bool isOpened(size_t box) const;
    void openBox(size_t box);
    void flyOutOfBox(size_t box);
    void makeClaimButton();
    void updateButtons();
    void leaveGame();

    void slideInBoxes();
    void fadeInButtons();
    void fadeInBestBoard();

    std::vector<Reward> _rewards;
    size_t _bestIndex = 0;
    // Children of `_content`, by box.
    std::vector<qelvar::SpineAnimation*> _boxes;
    std::vector<qelvar::FlatButton*> _openButtons;
    qelvar::FlatButton* _claimButton = nullptr;
    /// In the order of opening.
    std::vector<size_t> _opened;
    /// The box that waits for its advertisement.
    size_t _pendingBox = 0;
    /// An advertisement is on its way, or the claim has begun.
    bool _busy = false;
    int _totalCoins = 0;
    int _totalHints = 0;
};
