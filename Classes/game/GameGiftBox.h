#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/widgets/QelvarProgressTimer.h"

/// The chest on the classic game screen, which fills with every find. Each time it has paid out, it moves on
/// to a stage that takes more. Stage and count are stored, and start afresh in the first box of a local day.
class GameGiftBox : public engine::Widget {
public:
    /// The finds that fill a box of this stage.
    static int getCapacity(int stage);

    /// False when its layout cannot be built.
    bool init();

    /// From 0 to 3.
    int getStage() const { return _stage; }
    bool isFull() const { return _count >= getCapacity(_stage); }
    bool isRewardPending() const { return _rewardPending; }

    /// Only counts: it is for the scene to notice that the box is full.
    void onTreasureFound();

    /// Hides the chest until `onRewardReceived`, while the reward dialog flies its own from that place.
    void showRewardAnimation();
    /// Goes on to the next stage, with the finds that were left over.
    void onRewardReceived();

    /// In the world.
    engine::Vec2 getBoxSpinePosition() const { return _boxSkeleton->toWorld({0, 0}); }

    /// Does nothing while a reward is pending.
    void shakeGiftBox();
    void updateGiftBox();

protected:
    void prepareToDraw() override;

private:
    void loadToday();
    void store() const;
    bool makeContent();
    void startCountDown();
    void onTapped();
    void showCount();

    int _stage = 0;
    int _count = 0;
    bool _rewardPending = false;

    // Descendants.
    engine::Node* _box = nullptr;
    engine::Label* _progressLabel = nullptr;
    qelvar::SpineAnimation* _boxSkeleton = nullptr;
    qelvar::QelvarProgressTimer* _progressRing = nullptr;
    /// It may go with its background at midnight.
    engine::WeakPtr<engine::Label> _timerLabel;
};

engine::SkeletonColor getGameGiftBoxSpineColor(int stage);

/// Gives a "spine/box/grey_chest" the colour of a stage.
void paintGiftChest(qelvar::SpineAnimation* chest, int stage);
