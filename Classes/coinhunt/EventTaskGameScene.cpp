/*
 * Runs a coin hunt from the start dialog to one of its endings. Each tick advances the game data,
 * then the footer, and then checks for the timeout. The hunt is marked finished when all coins are
 * found, when the player leaves, or when the timeout dialog returns anything but Revived.
 * EventTaskDoneDialog does the paying and the way home, except when the player quits with no
 * coins. Dialog callbacks hold the scene weakly, as it may be gone when they are answered.
 */
#include "Classes/coinhunt/EventTaskGameScene.h"

#include "Classes/coinhunt/EventTaskDoneDialog.h"
#include "Classes/coinhunt/EventTaskGameFooter.h"
#include "Classes/coinhunt/EventTaskStartDialog.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Format.h"

using engine::WeakPtr;

namespace {

constexpr char kChallengeSheet[] = "res/challenge.plist";
constexpr char kChallengeTexture[] = "res/challenge.webp";
constexpr char kSheet[] = "res/event_task.plist";
constexpr char kTexture[] = "res/event_task.webp";

/// The footer comes up when this few seconds are left.
constexpr float kFooterSeconds = 10;
constexpr float kQuitBoxDelay = 0.3f;
constexpr float kDoneBoxDelay = 1.3f;

}  // namespace

EventTaskPuzzleData& EventTaskGameScene::hunt() const {
    // Needs game data that carries a hunt; there is no check, and the other methods here build on
    // that.
    return *_gameData->eventTaskData;
}

EventTaskPuzzle* EventTaskGameScene::task() const {
    return hunt().eventTask;
}

qelvar::SceneState* EventTaskGameScene::getState() {
    return fillState(qelvar::makeState<EventTaskGameScene>());
}

std::string EventTaskGameScene::getPuzzleName() const {
    return task() ? task()->getName() : GameScene::getPuzzleName();
}

void EventTaskGameScene::loadCustomResources() {
    engine::SpriteFrameCache::shared().addSheetFile(kChallengeSheet);
    engine::SpriteFrameCache::shared().addSheetFile(kSheet);
}

void EventTaskGameScene::unloadCustomResources() {
    engine::SpriteFrameCache::shared().removeSheetFile(kChallengeSheet);
    engine::SpriteFrameCache::shared().removeSheetFile(kSheet);
    engine::TextureCache::shared().remove(kChallengeTexture);
    engine::TextureCache::shared().remove(kTexture);
}

void EventTaskGameScene::createFooter() {
    _footer = qelvar::make<EventTaskGameFooter>(_footerBackground, _gameData);
}

// ---- Coming in

void EventTaskGameScene::onEnter() {
    GameScene::onEnter();
    // The start dialog may have been shown before this scene, or may fail to open; either way the
    // enter animation has to run.
    if (hunt().startDialogShown) {
        showEnterAnimation();
    } else if (auto* dialog = qelvar::show<EventTaskStartDialog>(EventTaskStartDialog::InGame, &hunt())) {
        // The answer is ignored, because any result starts the game.
        dialog->setCallback([weak = WeakPtr<EventTaskGameScene>(this)](int) {
            if (EventTaskGameScene* scene = weak.get()) scene->showEnterAnimation();
        });
    } else {
        showEnterAnimation();
    }
    Settings::setTime(Settings::kEventTaskLastPromotedTime, engine::Clock::shared().now());
}

// ---- The tick

void EventTaskGameScene::update(float seconds) {
    _gameData->update(seconds);
    static_cast<EventTaskGameFooter*>(_footer)->update(seconds);
    // Checked after the data has advanced, so the tick that uses up the time also ends the hunt
    // and skips the footer test below.
    if (_gameData->isTimeout()) return onTimeout();

    const float left = _gameData->countDown - _gameData->elapsed;
    // True only on the tick that crosses the mark. With ticks of 0.05, 9.98 seconds left opens the
    // footer, since 10.03 is above 10; on the next tick 9.93 + 0.05 = 9.98 is not.
    if (left <= kFooterSeconds && left + seconds > kFooterSeconds) openFooter();
}

void EventTaskGameScene::onTimeout() {
    onGamePause();
    auto* dialog =
        qelvar::show<EventTaskDoneDialog>(_gameData->getTotalFoundValue(), EventTaskDoneDialog::TimeOut);
    if (!dialog) return;
    dialog->setCallback([weak = WeakPtr<EventTaskGameScene>(this)](int result) {
        EventTaskGameScene* scene = weak.get();
        if (!scene) return;
        // Claimed and GaveUp both end the hunt here; the dialog itself pays and leads home.
        if (result != EventTaskDoneDialog::Revived) return scene->onEventTaskFinish();
        // The data and the footer's timer get their new time before the game resumes, so the first
        // tick does not time out again.
        scene->_gameData->revive();
        scene->_footer->onGameRevive();
        scene->onGameResume();
    });
}

// ---- The ends

void EventTaskGameScene::onEventTaskFinish() {
    EventTaskManager::shared().setFinished(task());
}

void EventTaskGameScene::onBack() {
    // Once every coin is found the hunt is ending through onGameDone(), and quitting would open a
    // second ending.
    if (_gameData->isAllTreasuresFound()) return;
    // The task's text is a format string that receives the worth of the coins found so far.
    const std::string description = task() ? task()->getQuitDesc() : std::string();
    pause();
    auto* dialog =
        qelvar::show<GameQuitDialog>(qelvar::formatText(description, _gameData->getTotalFoundValue()));
    // Without a dialog nobody could answer, so the scene must not stay paused.
    if (!dialog) return resume();
    dialog->setCallback([weak = WeakPtr<EventTaskGameScene>(this)](int result) {
        if (EventTaskGameScene* scene = weak.get()) scene->onQuitAnswered(result);
    });
}

void EventTaskGameScene::onQuitAnswered(int result) {
    if (result != GameQuitDialog::Leave) return resume();
    // Leaving uses up the hunt even when no coin was found.
    onEventTaskFinish();
    const int coins = _gameData->getTotalFoundValue();
    // The box pays what was found, and leads home by itself.
    if (coins == 0) return goBack();
    qelvar::show<EventTaskDoneDialog>(coins, EventTaskDoneDialog::Done, kQuitBoxDelay);
}

void EventTaskGameScene::onGameDone() {
    onGamePause();
    // Marked before the box appears, so the hunt counts as finished even if the coins are never
    // claimed. The dialog therefore needs no callback here.
    onEventTaskFinish();
    qelvar::show<EventTaskDoneDialog>(_gameData->getTotalFoundValue(), EventTaskDoneDialog::Done,
                                      kDoneBoxDelay);
}
