#pragma once

#include <functional>

#include "engine/scene/Node.h"

enum class RewardType { Coin = 0, Hint = 1 };

/// Pays a reward with a show: coins or hints burst from the middle of the screen and fly to their counter, or
/// to a temporary one where the scene has none. Until they land, no touch or back key gets through. Then the
/// wallet is credited and the callback runs.
///
/// What has been shown is paid exactly once. If the scene is left first, or the program ends, it is paid
/// then, and the callback, whose next step belongs to that scene, is dropped.
class RewardAnimation : public engine::Node {
public:
    using Callback = std::function<void()>;

    // With nothing to pay or no scene, these call back at once and give null.
    static RewardAnimation* rewardCoin(int amount, Callback callback = {});
    static RewardAnimation* rewardHint(int amount, Callback callback = {});

    /// The coins and then the hints. Unlike two chained calls, it pays both if the scene is left early.
    static void rewardCoinAndHint(int coins, int hints, Callback callback = {});

    /// False for an amount below 1.
    bool init(RewardType type, int amount);

    void setCompletedCallback(Callback callback) { _completedCallback = std::move(callback); }

    void onExit() override;

private:
    static RewardAnimation* reward(RewardType type, int amount, Callback callback);

    // These have the counter react to so many pieces, and give the point to fly to. A temporary counter
    // stays for `hold` seconds.
    engine::Vec2 prepareCoinHud(int pieces, float hold);
    engine::Vec2 prepareHintButton(int pieces, float hold);

    void launchPieces(int pieces, engine::Vec2 target);
    void createAnimation(RewardType type, engine::Vec2 from, engine::Vec2 to, float delay);
    void showAmount(int amount, engine::Vec2 target);
    void playSounds();

    void land();
    void credit();

    RewardType _type = RewardType::Coin;
    int _unpaid = 0;
    /// Owed by the animation that follows this one, once it has begun.
    int _hintsToFollow = 0;
    engine::Node* _inputLock = nullptr;
    Callback _completedCallback;
};
