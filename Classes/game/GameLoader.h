#pragma once

#include <functional>

#include "Classes/model/levels/PuzzleStore.h"
#include "engine/scene/Node.h"

class ChallengePuzzleData;
class DailyTaskPuzzleData;
class EventTaskPuzzleData;
class GameData;
namespace qelvar {
class SpineAnimation;
}

/// The way into every game: `qelvar::show<GameLoader>(puzzle, round)`. It turns input off, closes the clouds,
/// loads the picture and opens them on the game. After a failure the player has input again, on a screen that
/// leads on, and is told why. Either way it acts once and removes itself.
class GameLoader : public engine::Node, public PuzzleLoadListener {
public:
    /// The empty scene on which the loader waits between two games.
    static constexpr char kHoldingSceneName[] = "game_loader_hack";

    GameLoader();
    ~GameLoader() override;

    /// Round 0 is the classic one. False, with nothing changed, when there is no picture.
    bool init(Puzzle* puzzle, int extraRound);
    /// A challenge on its classic picture.
    bool init(Puzzle* puzzle, ChallengePuzzleData* challenge);
    /// A round of a daily task, on its picture. Should the picture not load, another on disk stands in.
    bool init(Puzzle* puzzle, DailyTaskPuzzleData* dailyTask);
    /// A coin hunt, whose coins are placed once the picture is there.
    bool init(Puzzle* puzzle, EventTaskPuzzleData* eventTask);

    /// Called when the picture's load has ended, well or not, before the loader acts on that.
    void setOnLoadCallback(const std::function<void()>& callback) { _onLoadCallback = callback; }

    void onPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data) override;
    void onExit() override;

private:
    void startLoading();
    void leaveOldGame();
    /// False when the scene cannot be built.
    bool startLevel(PuzzleData* level);
    template <class T>
    bool startGame(GameData* data);
    void giveUp(PuzzleLoadResult result);
    /// True when another picture is being loaded in place of the one that failed.
    bool retryDailyRound();

    // GameLoaderCurtain.cpp
    void showTransInAnim();
    void showTransOutAnim();

    int _extraRound = 0;
    /// Null once the loader has acted on a result.
    engine::RefPtr<Puzzle> _puzzle;
    // At most one is set, for a game of that mode.
    engine::RefPtr<ChallengePuzzleData> _challengeData;
    engine::RefPtr<DailyTaskPuzzleData> _dailyTaskData;
    engine::RefPtr<EventTaskPuzzleData> _eventTaskData;
    int _dailyRetries = 0;
    qelvar::SpineAnimation* _cloudSpine = nullptr;
    engine::Node* _hintSprite = nullptr;
    engine::Node* _loadingLabel = nullptr;
    bool _fromGame = false;
    /// Set while that scene is about to take over.
    engine::WeakPtr<engine::Node> _holdingScene;
    std::function<void()> _onLoadCallback;
};
