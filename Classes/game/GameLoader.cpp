#include "Classes/game/GameLoader.h"

#include "Classes/challenge/ChallengeGameScene.h"
#include "Classes/coinhunt/EventTaskGameScene.h"
#include "Classes/daily/DailyTaskGameScene.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/StorageFullDialog.h"
#include "Classes/home/ScreenBelow.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "Classes/online/NoInternetDialog.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/Navigation.h"
#include "framework/scenes/TransitionPopOut.h"
#include "framework/skeleton/SpineAnimation.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kTransition[] = "trans/home_to_game";
constexpr Color kPaper{248, 249, 250};
/// Pictures tried in place of a daily round's own, which the player waits for under the clouds.
constexpr int kDailyRetries = 3;

void showError(PuzzleLoadResult result) {
    constexpr float kDelay = 0.2f;
    if (result == PuzzleLoadResult::StorageFull) show<StorageFullDialog>(kDelay);
    if (result == PuzzleLoadResult::Failed) show<NoInternetDialog>(kDelay);
}

/// The holding scene and the splash screen have nothing that leads on.
bool isOnDeadEnd() {
    return !dynamic_cast<StatefulScene*>(Director::shared().activeScene());
}

}  // namespace

GameLoader::GameLoader() {
    // The transition into the game finds the loader by this name.
    setName("game_loader");
    PuzzleStore::shared().addLoadListener(this);
}

GameLoader::~GameLoader() {
    PuzzleStore::shared().removeLoadListener(this);
    if (_cloudSpine) _cloudSpine->forceReleaseTexture();
}

bool GameLoader::init(Puzzle* puzzle, int extraRound) {
    if (!puzzle) return false;
    _extraRound = extraRound;
    _puzzle = puzzle;
    _fromGame = GameScene::getCurrent() != nullptr;

    Input::shared().setEnabled(false);
    showTransInAnim();
    runAction(act::sequence(act::delay(0.6f), act::call(Sounds::playBackgroundMusic), act::delay(0.2f),
                            act::call([this] { startLoading(); })));
    return true;
}

bool GameLoader::init(Puzzle* puzzle, ChallengePuzzleData* challenge) {
    _challengeData = challenge;
    return init(puzzle, 0);
}

bool GameLoader::init(Puzzle* puzzle, DailyTaskPuzzleData* dailyTask) {
    _dailyTaskData = dailyTask;
    return init(puzzle, 0);
}

bool GameLoader::init(Puzzle* puzzle, EventTaskPuzzleData* eventTask) {
    _eventTaskData = eventTask;
    return init(puzzle, 0);
}

void GameLoader::startLoading() {
    if (_fromGame) leaveOldGame();
    scheduleOnce("load_schedule", 0, [this] {
        if (_puzzle) PuzzleStore::shared().loadPuzzleData(_puzzle);
    });
}

/// So that it drops its picture before the next one is loaded.
void GameLoader::leaveOldGame() {
    auto* scene = makeAuto<Scene>();
    scene->setName(kHoldingSceneName);
    // What the clouds open on after a failure.
    scene->add<ColorLayer>(kPaper);
    Director::shared().replaceScene(scene);
    _holdingScene = scene;
}

void GameLoader::onExit() {
    Node::onExit();
    // Only now, because the old game is drawn once more after its successor has been asked for.
    if (Node* scene = std::exchange(_holdingScene, {}).get()) resetParent(this, scene);
}

void GameLoader::onPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data) {
    if (!_puzzle || _puzzle->id != puzzleId) return;
    if (_onLoadCallback) _onLoadCallback();
    // The retry may be answered before it returns, and that answer acts on its own.
    if (result != PuzzleLoadResult::Downloaded && retryDailyRound()) return;
    _puzzle = nullptr;

    if (result != PuzzleLoadResult::Downloaded) {
        giveUp(result);
    } else if (!startLevel(data)) {
        giveUp(PuzzleLoadResult::Failed);
    }
    showTransOutAnim();
}

/// The transition turns input on again at its end.
template <class T>
bool GameLoader::startGame(GameData* data) {
    // After a game, the back stack still holds the screen from which that was started.
    return _fromGame ? replaceSceneWithAnim<T>(kTransition, data) : pushSceneWithAnim<T>(kTransition, data);
}

bool GameLoader::startLevel(PuzzleData* level) {
    level->setExtraLevel(_extraRound);
    if (_dailyTaskData && !_dailyTaskData->generatePuzzle(level)) return false;
    if (_eventTaskData) _eventTaskData->generatePuzzle(level);
    GameData* data = GameData::load(level, _challengeData, _dailyTaskData, _eventTaskData);
    if (!data) return false;
    switch (data->mode) {
        case GameMode::Challenge: return startGame<ChallengeGameScene>(data);
        case GameMode::DailyTask: return startGame<DailyTaskGameScene>(data);
        case GameMode::EventTask: return startGame<EventTaskGameScene>(data);
        case GameMode::Classic: break;
    }
    return startGame<GameScene>(data);
}

bool GameLoader::retryDailyRound() {
    if (!_dailyTaskData || _dailyRetries >= kDailyRetries) return false;
    Puzzle* other = PuzzleStore::shared().randomCachedPuzzle();
    if (!other) return false;

    ++_dailyRetries;
    _puzzle = other;
    PuzzleStore::shared().loadPuzzleData(other);
    return true;
}

void GameLoader::giveUp(PuzzleLoadResult result) {
    Input::shared().setEnabled(true);
    if (isOnDeadEnd())
        Director::shared().replaceScene(TransitionPopOut::create(kSlideSeconds, popScreenBelow()));
    // In the next frame, so that the dialog goes to the screen that is coming.
    scheduleOnce("showError", 0, [result] { showError(result); });
}
