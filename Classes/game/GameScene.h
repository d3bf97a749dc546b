#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Listeners.h"
#include "framework/ads/AdListener.h"
#include "framework/scenes/StatefulScene.h"

namespace engine {
class Label;
}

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
class GameScene : public qelvar::StatefulScene, public qelvar::exp::AdListener {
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

    // Any advertisement puts off the next break.
    void onRewardReceived(int unit) override;
    void onInterstitialClosed() override;
    void onOpenAdClosed() override;

    GameData* getGameData() const;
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

    /// Points at an item for one hint from the stock, or offers to get a hint when there is none. Does
    /// nothing while the picture has no item to point at.
    void useHint();
    /// Points at an item for free.
    void doShowHint();

    /// Whether the player has not rated the game, and has just made one of the finds after which it asks.
    bool canShowRateUs() const;

    /// Places the items of the area that has just opened, and blows its clouds away.
    void moveToNewArea(bool moveCamera);

    bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    void onTouchMoved(engine::Touch& touch, engine::Event& event);
    void onTouchEnded(engine::Touch& touch, engine::Event& event);
    void onTouchCancelled(engine::Touch& touch, engine::Event& event) { onTouchEnded(touch, event); }
    void onKeyPressed(engine::Key, engine::Event&) {}
    void onKeyReleased(engine::Key key, engine::Event& event);

protected:
    /// What the header, the strip of the bottom bar above the footer, calls the game.
    virtual std::string getPuzzleName() const;

    // A mode's own sprite sheets. They stay loaded when one game follows another.
    virtual void loadCustomResources() {}
    virtual void unloadCustomResources() {}

    /// Builds the header in `_footerBackground`, the strip above the footer: the game's name at its marker,
    /// and what a mode shows there of its progress.
    virtual void makeTreasureProgress();
    /// Sets `_footer` to a new child of `_footerBackground`.
    virtual void createFooter();

    /// Everything is found, and no other dialog is due.
    virtual void onGameDone();

    virtual void reportGameEnter();
    virtual void reportItemFound(TreasureWidget* item);
    /// Adds what describes this game to `params`, which is an object or null.
    virtual void reportEvent(const std::string& name, const Json& params);
    /// How analytics name one place of one kind.
    static std::string getItemId(const TreasureWidget& item);

    /// For `getState`: writes this game and its camera into an empty state, and returns that.
    qelvar::SceneState* fillState(qelvar::SceneState* state) const;

    engine::RefPtr<GameData> _gameData;

    // All are descendants.
    PictureWidget* _picture = nullptr;
    TreasureFoundPopup* _foundPopup = nullptr;
    /// The bar at the bottom of the screen: the header on top, and the footer below it.
    engine::Node* _footerBackground = nullptr;
    GameFooter* _footer = nullptr;

private:
    /// Analytics know the steps by their numbers.
    enum class TutorialStep { Starting, Find, List, Pinch, Done };

    // ---- GameScene.cpp

    void loadResources();
    void unloadResources();
    bool initLayout();
    bool initContent();
    void initHud();
    void startClassicGame();

    bool canShowDialog() const;
    void pauseUntilGone(engine::Node* dialog);

    // ---- GameSceneFooter.cpp

    void showRoundName(engine::Label& label);
    void updateNextLabel();
    void slideFooter(bool open);
    void computeContentBounds();

    // ---- GameSceneInput.cpp

    void onWheelMoved(const engine::Touch& touch);
    void onTwoFingersMoved(const engine::Touch& moved);
    void zoomAbout(engine::Vec2 point, float factor);
    void showMissMarker(engine::Vec2 point);

    // ---- GameSceneFlow.cpp

    void onTreasureFound(TreasureWidget* item);
    void recordFind(TreasureWidget* item);
    void showFoundPopup(const TreasureWidget& item);
    void checkStatus();
    void recordWin();
    /// Starts the first that is due of the gift, the rate-us prompt, the win and the new area.
    void checkPopups();
    void showGift();
    void showRateUs();
    void onAreaClear();
    void showNewAreaDialog();
    engine::Node* makeAreaThumbnail(int area);
    bool canShowAdBreak() const;
    /// A new player's way through the first pictures has events of its own.
    bool isEarlyFirstPlay() const;

    // ---- GameSceneTutorial.cpp

    void initTutorial();
    void nextTutorial();
    void endTutorial();
    void showFindStep();
    void showListStep();
    void showPinchStep();
    void showTutorialTip(const std::string& key, engine::Vec2 position);
    void onTutorialTouch(const engine::Touch& touch);
    void onSpotlightTouch(engine::Vec2 point);

    // Descendants too. The miss marker is null until the first miss, the gift box outside classic games, and
    // the tutorial's layer outside the tutorial.
    engine::Node* _layoutRoot = nullptr;
    engine::Node* _hud = nullptr;
    engine::Label* _nextLabel = nullptr;
    HintButton* _hintButton = nullptr;
    qelvar::FlatButton* _footerButton = nullptr;
    GameGiftBox* _giftBox = nullptr;
    engine::Node* _missMarker = nullptr;
    engine::Node* _tutorialLayer = nullptr;

    /// Built again in mid-game, as after a change of language.
    bool _restart = false;
    bool _leaving = false;
    /// How many dialogs hold the tick.
    int _pauseDepth = 0;
    /// How many have been asked for, which gives each a timer of its own.
    int _delayedSteps = 0;
    /// The lifetime counts of finds at which the player is asked to rate the game.
    std::vector<int> _rateCounts;

    bool _footerClosed = false;
    bool _footerMoving = false;
    engine::Rect _contentBounds;

    bool _inputEnabled = true;
    /// The one finger that is down has found nothing, and has not moved.
    bool _maybeMiss = false;
    /// The fingers on the picture, in the order of their landing.
    std::vector<engine::RefPtr<engine::Touch>> _touches;

    TutorialStep _tutorialStep = TutorialStep::Done;
    engine::RefPtr<engine::TouchListener> _tutorialListener;
};
