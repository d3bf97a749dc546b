/*
 * Draws the gift box and keeps its count of finds. Stage and count are read from the player's data
 * when the box is built, or written afresh on a new day, and are saved as they change. A find
 * raises the count and the ring; a payout takes two calls, showRewardAnimation to hide the chest
 * and then onRewardReceived to empty one boxful and move up a stage. Stage numbers pass through
 * knownStage before they index the table.
 */
#include "Classes/game/GameGiftBox.h"

#include <array>

#include "Classes/model/player/UserData.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"
#include "framework/widgets/CountDownController.h"

using namespace engine;
using qelvar::findChildById;

namespace {

// The ring divides by the capacity, so it must stay above zero.
struct Stage {
    int capacity;
    Color color;
};

constexpr std::array<Stage, 4> kStages{{
    {30, {255, 78, 0}},
    {50, {244, 0, 132}},
    {70, {210, 0, 89}},
    {100, {191, 0, 214}},
}};
// Follows the table, so a row added there becomes the stage that repeats once all the others are
// done.
constexpr int kLastStage = kStages.size() - 1;

constexpr float kMuteSeconds = 0.5f;
constexpr float kTimerWidth = 102;

/// Any number that is no stage stands for the last.
int knownStage(int stage) {
    // 2 gives 2, while 4 and -1 both give 3, so the result can index kStages.
    return stage >= 0 && stage < kLastStage ? stage : kLastStage;
}

}  // namespace

SkeletonColor getGameGiftBoxSpineColor(int stage) {
    return Color4BToSpineColor(kStages[knownStage(stage)].color);
}

void paintGiftChest(qelvar::SpineAnimation* chest, int stage) {
    for (const char* slot : {"top_color", "bottom_color"}) {
        setAttachmentsColor(chest, slot, getGameGiftBoxSpineColor(stage));
    }
}

int GameGiftBox::getCapacity(int stage) {
    return kStages[knownStage(stage)].capacity;
}

bool GameGiftBox::init() {
    loadToday();
    return makeContent();
}

void GameGiftBox::loadToday() {
    UserData& user = UserData::shared();
    // On a new day the members still hold their initial zeros, and store() writes these over the
    // old numbers. The new start time then lets the next box of the day read them back.
    if (qelvar::isToday(user.getGameGiftBoxStartTime())) {
        _stage = knownStage(user.getGameGiftBoxStage());
        _count = user.getGameGiftBoxArrived();
        return;
    }
    store();
    user.setGameGiftBoxStartTime(Clock::shared().now());
}

void GameGiftBox::store() const {
    UserData::shared().setGameGiftBoxArrived(_count);
    UserData::shared().setGameGiftBoxStage(_stage);
}

bool GameGiftBox::makeContent() {
    Node* root = qelvar::makeNodeWithXml(this, "layout/game/game_gift_box.xml");
    _box = findChildById(root, "bg_box");
    _boxSkeleton = findChildById<qelvar::SpineAnimation>(_box, "spine_box");
    _progressLabel = findChildById<Label>(root, "label_progress");
    _progressRing = findChildById<qelvar::QelvarProgressTimer>(root, "progress_timer");
    if (!_boxSkeleton || !_progressLabel || !_progressRing) return false;

    // Must come before the root is placed, because the centre used there is that of this size.
    setContentSize(root->contentSize());
    root->setAnchor({0.5f, 0.5f});
    root->setPosition(contentSize().center());
    setTouchEnabled(true);
    setClickCallback([this] { onTapped(); });
    startCountDown();
    updateGiftBox();
    return true;
}

void GameGiftBox::startCountDown() {
    _timerLabel = findChildById<Label>(this, "label_timer");
    auto* countDown = qelvar::CountDownController::create(_timerLabel.get());
    // When the time is up only the timer goes. Stage and count are reset in loadToday, which runs
    // when a box is built.
    countDown->setSecondsLeft(static_cast<float>(qelvar::getRemainTimeToday()));
    countDown->callback = [this] {
        if (Node* background = findChildById(this, "timer_bg")) background->removeFromParent();
    };
}

void GameGiftBox::prepareToDraw() {
    // The count-down changes the text unannounced.
    if (Label* label = _timerLabel.get()) qelvar::shrinkToWidth(label, kTimerWidth);
}

void GameGiftBox::onTapped() {
    setTouchEnabled(false);
    // Half a second without touches keeps quick taps from piling up sounds and restarting the
    // swing.
    scheduleOnce("mute", kMuteSeconds, [this] { setTouchEnabled(true); });
    Sounds::playEffect(Sounds::EffectType::CLICK);
    shakeGiftBox();
}

void GameGiftBox::shakeGiftBox() {
    if (_rewardPending) return;
    // The angles are absolute and end at 0, so a swing cut short still leaves the box upright
    // after the next.
    _box->stopAllActions();
    _box->runAction(act::sequence(act::rotateTo(0.1f, 15), act::rotateTo(0.2f, -15), act::rotateTo(0.1f, 0)));
}

void GameGiftBox::onTreasureFound() {
    ++_count;
    showCount();
    // The stage has not changed, so the count alone is saved.
    UserData::shared().setGameGiftBoxArrived(_count);
}

void GameGiftBox::showRewardAnimation() {
    _rewardPending = true;
    _boxSkeleton->setVisible(false);
}

void GameGiftBox::onRewardReceived() {
    // The old stage's capacity is needed, so this comes before the stage moves on. With 32 finds
    // in a box of 30, 2 are left and the label reads 2/50.
    _count -= getCapacity(_stage);
    _stage = knownStage(_stage + 1);
    _rewardPending = false;
    _boxSkeleton->setVisible(true);
    updateGiftBox();
    store();
}

void GameGiftBox::updateGiftBox() {
    paintGiftChest(_boxSkeleton, _stage);
    showCount();
}

void GameGiftBox::showCount() {
    const int capacity = getCapacity(_stage);
    _progressLabel->setText(qelvar::formatText("%d/%d", _count, capacity));
    // Worked out in floats to keep the fraction: 7 of 30 gives about 23.3. A count beyond the
    // capacity gives more than 100.
    _progressRing->setPercentage(static_cast<float>(_count) * 100 / static_cast<float>(capacity));
}
