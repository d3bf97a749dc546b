#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Listeners.h"
#include "framework/scenes/StatefulScene.h"

namespace qelvar {
class FlatButton;
}

class GameData;
class GameFooter;
class GameGiftBox;
class HintButton;
class PictureWidget;
class Puzzle;
class TreasureFoundPopup;
class TreasureWidget;

/// The screen on which one picture is played: the picture, the footer with what is left to find, and the
/// buttons. As it stands it plays a classic game; the scenes of the other modes derive from it.
class GameScene : public qelvar::StatefulScene {
public:
    /// The running game, also while it comes in through a transition; null when there is none.
    static GameScene* getCurrent();

    GameScene();
    ~GameScene() override;

    /// A classic game starts at once. Any other waits for `showEnterAnimation`.
    virtual bool init(GameData* data);
    bool init(qelvar::SceneState* state) override;
    qelvar::SceneState* getState() override;

    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

    GameData* getGameData() const { return _gameData; }
    PictureWidget* getPicture() const { return _picture; }
    HintButton* getHintButton() const { return _hintButton; }
    /// Where the picture takes touches.
    engine::Rect getContentBounds() const { return _contentBounds; }
    bool isInTutorial() const { return _tutorialStep != TutorialStep::Done; }

    // In world space.
    engine::Vec2 getProgressTimerPosition() const;
    engine::Vec2 getGameGiftBoxSpinePosition() const;

    /// The first unlocked picture after this one that was never won, or null.
    Puzzle* getNextUnfinishedPuzzle() const;
    /// The first picture with a round still to win, or null.
    Puzzle* getFirstExtraPuzzle() const;

    /// Opens a dialog that holds the game's tick until the last such dialog has gone. Null, and nothing
    /// changes, while the screen is being replaced.
    template <class T, class... Args>
    T* showDialog(Args&&... args) {
        T* dialog = canShowDialog() ? qelvar::show<T>(std::forward<Args>(args)...) : nullptr;
        if (dialog) pauseUntilGone(dialog);
        return dialog;
    }

    /// Runs `step` after `delay` seconds, unless the player has left. The picture takes no touches meanwhile.
    void runDelayed(const std::function<void()>& step, float delay);

    /// Plays the opening zoom, and starts the game.
    void showEnterAnimation();
    void onGameStart();
    void onGamePause();
    /// Does nothing once the game is won or left.
    void onGameResume();
    /// The game's tick, ten times a second.
    void update(float seconds) override;

    /// What the home button and the back key do.
    virtual void onBack();
    /// Leaves for the screen below, once.
    void goBack();

    // Neither does anything while the footer slides.
    void openFooter();
    void closeFooter();

    /// Points at an item for one hint from the stock, or offers to get a hint when there is none.
    void useHint();
    /// Points at an item for free.
    void doShowHint();

    /// Places the items of the area that has just opened, and blows its clouds away.
    void moveToNewArea(bool moveCamera);

    bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    void onTouchMoved(engine::Touch& touch, engine::Event& event);
    void onTouchEnded(engine::Touch& touch, engine::Event& event);
    void onTouchCancelled(engine::Touch& touch, engine::Event& event) { onTouchEnded(touch, event); }
    void onKeyPressed(engine::Key, engine::Event&) {}
    void onKeyReleased(engine::Key key, engine::Event& event);

protected:
    GameData* _gameData = nullptr;
    PictureWidget* _picture = nullptr;
    HintButton* _hintButton = nullptr;

private:
    enum class TutorialStep { Starting, Find, List, Pinch, Done };

    bool canShowDialog() const;
    void pauseUntilGone(engine::Node* dialog);

    engine::Rect _contentBounds;
    TutorialStep _tutorialStep = TutorialStep::Done;
    int _pauseDepth = 0;
    int _delayedSteps = 0;
    bool _leaving = false;
    bool _inputEnabled = true;
};
