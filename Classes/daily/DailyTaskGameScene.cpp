/*
 * Plays one round of the day and leads on to what follows. The day's progress lives in the record
 * behind `_gameData->dailyTaskData`, which is handed on to the next round's loader, while the
 * scene itself lasts for one round. A won round marks the record, waits a moment, and then
 * `finishRound` closes the day, loads the next picture or, failing that, goes back. `_quitting`
 * and the record together decide whether the shared pictures are dropped when the scene unloads.
 */
#include "Classes/daily/DailyTaskGameScene.h"

#include <nlohmann/json.hpp>

#include "Classes/daily/DailyTaskDoneDialog.h"
#include "Classes/game/GameLoader.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/AdUnit.h"
#include "Classes/online/Stats.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/SceneState.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kSheet[] = "res/daily_task.plist";
constexpr char kSheetTexture[] = "res/daily_task.webp";

constexpr float kNameShift = 30;
constexpr float kFirstMarkerGap = 45;
constexpr float kMarkerPitch = 65;
constexpr float kLineWidth = 6;
constexpr Color kDoneLineColor{51, 198, 9};
constexpr Color kUndoneLineColor{204, 204, 204};
constexpr float kRoundEndDelay = 1.3f;

}  // namespace

DailyTaskGameScene::~DailyTaskGameScene() = default;

// Dereferences without a check: this scene may only run on game data that carries a daily record.
DailyTaskPuzzleData& DailyTaskGameScene::record() const {
    return *_gameData->dailyTaskData;
}

void DailyTaskGameScene::onEnter() {
    GameScene::onEnter();
    showEnterAnimation();
    Settings::setTime(Settings::kDailyTaskLastPromotedTime, Clock::shared().now());
}

void DailyTaskGameScene::update(float seconds) {
    _gameData->update(seconds);
}

SceneState* DailyTaskGameScene::getState() {
    return fillState(makeState<DailyTaskGameScene>());
}

// Rounds count from 0 in the record and from 1 on screen, so round 0 ends in "-1".
std::string DailyTaskGameScene::getPuzzleName() const {
    return L_STR("Daily") + formatText("-%d", record().round + 1);
}

// ---- Resources

void DailyTaskGameScene::loadCustomResources() {
    SpriteFrameCache::shared().addSheetFile(kSheet);
}

/// Between rounds the theme and the sheet stay for the next round's scene.
void DailyTaskGameScene::unloadCustomResources() {
    // Dropped only when no round follows: after leaving, or once the last round is won. This is
    // why `_quitting` has to be set before `goBack`.
    if (!_quitting && !record().isAllDone()) return;
    record().unloadTextures();
    SpriteFrameCache::shared().removeSheetFile(kSheet);
    TextureCache::shared().remove(kSheetTexture);
}

// ---- The header

void DailyTaskGameScene::makeTreasureProgress() {
    GameScene::makeTreasureProgress();
    if (Node* marker = findChildById(_footerBackground, "marker")) marker->setVisible(false);
    Node* name = _footerBackground->childByName("name_label");
    if (!name) return;
    // The name moves left before the markers are made, since `makeRoundMarkers` measures from its
    // place. That method also relies on the check above and does not test the name again.
    name->setPosition(name->position() - Vec2(kNameShift, 0));
    makeRoundMarkers();
}

/// One mark for each round, those up to the current one done, joined by lines.
void DailyTaskGameScene::makeRoundMarkers() {
    const Node* name = _footerBackground->childByName("name_label");
    auto* lines = _footerBackground->add<DrawNode>(kLineWidth);
    const int rounds = static_cast<int>(record().puzzleIds.size());
    const int round = record().round;
    const Vec2 first = name->position() + Vec2(scaledSize(*name).x + kFirstMarkerGap, 0);
    for (int i = 0; i < rounds; ++i) {
        const Vec2 at = first + Vec2(kMarkerPitch * i, 0);
        if (i + 1 < rounds)
            lines->drawLine(at, at + Vec2(kMarkerPitch, 0), i <= round ? kDoneLineColor : kUndoneLineColor);
        Sprite* mark = makeSprite(_footerBackground,
                                  formatText("daily_task/daily_game_%s.png", i <= round ? "done" : "undone"));
        if (mark) mark->setPosition(at);
    }
}

// ---- Leaving

void DailyTaskGameScene::onBack() {
    // Once everything is found the end of the round is under way, and `finishRound` will lead on
    // by itself.
    if (_gameData->isAllTreasuresFound()) return;
    onGamePause();
    Stats::onEvent("daily_quit_show");
    auto* dialog = show<GameQuitDialog>(L_STR("You will lose all your current progress"));
    // The game is paused already; without the dialog nothing else would resume it.
    if (!dialog) return onGameResume();
    dialog->setCallback([this](int result) {
        if (result == GameQuitDialog::Leave) {
            _quitting = true;
            reportEvent("daily_game_failed", {{"level", record().round + 1}});
            Stats::onEvent("daily_quit_yes");
            goBack();
        } else {
            Stats::onEvent("daily_quit_no");
            onGameResume();
        }
    });
}

// ---- The end of a round

void DailyTaskGameScene::onGameDone() {
    // Recorded before the delay, because both `finishRound` and the unloading ask the record
    // whether the day is done.
    record().onDone();
    runDelayed([this] { finishRound(); }, kRoundEndDelay);
}

void DailyTaskGameScene::finishRound() {
    if (record().isAllDone()) {
        finishDay();
    } else if (!startNextRound()) {
        // With no way on, the player would be stuck on a finished picture.
        _quitting = true;
        goBack();
    }
    AdManager::shared().show(AdUnit::kDailyDone);
}

void DailyTaskGameScene::finishDay() {
    reportEvent("daily_game_finish", nullptr);
    DailyTaskManager& manager = DailyTaskManager::shared();
    // Marked before `dates` is counted; the other way round the number sent could miss this day.
    manager.setDone(record().date);
    Stats::onEvent("daily_wins", {{"wins", manager.dates.size()}});
    show<DailyTaskDoneDialog>(0.0f);
}

bool DailyTaskGameScene::startNextRound() {
    // Carries this round's hints over, as the next round counts its own. With 2 hints here and 1
    // in the next round, that one reports 3. `reportEvent` adds both counters, so an event sent
    // from this scene after this line would count the round twice.
    record().previousHints += _gameData->hintsUsed;
    Puzzle* next = PuzzleStore::shared().findPuzzleById(record().getNextPuzzeId());
    return next && show<GameLoader>(next, &record());
}

// ---- Analytics

void DailyTaskGameScene::reportGameEnter() {
    // Sent for the first round only, so a day counts as entered once and not once per round.
    if (record().round == 0) reportEvent("daily_game_enter", nullptr);
}

void DailyTaskGameScene::reportItemFound(TreasureWidget* /*item*/) {}

// `params` may be null or an object; a string key on any other JSON type throws. `way` and `hint`
// are written last and replace entries of the same name.
void DailyTaskGameScene::reportEvent(const std::string& name, const Json& params) {
    Json all = params.is_null() ? Json::object() : params;
    all["way"] = record().adUnlocked ? "ad" : "free";
    all["hint"] = _gameData->hintsUsed + record().previousHints;
    Stats::onEvent(name, all);
}
