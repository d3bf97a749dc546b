#pragma once

#include <array>
#include <string>

#include "Classes/online/AccountListener.h"
#include "Classes/online/AdDisableListener.h"
#include "engine/input/Listeners.h"
#include "framework/scenes/StatefulScene.h"

class CoinHud;
class TabContent;
class TopBar;

namespace engine {
class Label;
}

namespace qelvar {
class FlatButton;
}

/// The main screen: a top bar, a bar of four tabs, and between them the page of one tab. A page is built when
/// it is first shown. All tabs but the picture list are locked until the first picture is finished.
class HomeScene : public qelvar::StatefulScene, public AccountListener, public AdDisableListener {
public:
    enum HomeTab : int { NONE = -1, DAILY = 0, HOME = 1, EVENT = 2, CHALLENGE = 3 };

    static void loadResources();
    /// Does nothing while a home screen is running or coming in.
    static void unloadResources();

    static bool isTabLocked(HomeTab tab);
    /// Empty for the picture list.
    static std::string getTabTitleName(HomeTab tab);

    /// With no state, or one whose tab cannot be shown, it opens on the picture list.
    bool init(qelvar::SceneState* state = nullptr) override;
    qelvar::SceneState* getState() override;

    /// A locked tab says what unlocks it instead, and one that has no page does nothing.
    void showTab(HomeTab tab);

    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void onKeyPressed(engine::Key, engine::Event&) {}
    /// The back key asks whether to leave the game.
    void onKeyReleased(engine::Key key, engine::Event& event);
    void onAdDisabled() override;
    void onAccountChanged() override;

private:
    static constexpr int kTabCount = 4;

    bool initLayout();
    bool initTabButtons();
    void restoreState(qelvar::SceneState* state);

    void createTabContent(HomeTab tab);
    void showTitleOf(HomeTab tab);
    void explainLock(HomeTab tab);
    void refreshTabLocks();

    // The pop-ups that greet the player, one step at a time. A step that shows a dialog ends the run; the
    // next home screen built from this one's state, or the offer's dialog as it leaves, resumes it.
    void handlePopups();
    bool shouldHandlePopups() const;
    /// False when the step shows a dialog, or stops the run for now.
    bool runPopupStep(int step);
    /// Each is false when it shows its dialog or stops the run.
    bool offerUpdate();
    bool promoteEventTask();
    bool promoteDailyTask();

    /// The next step of the pop-ups that greet the player.
    int _popupState = 0;
    /// The screen was only rebuilt, so it greets nobody.
    bool _restart = false;
    bool _dailyPromotionAllowed = false;

    engine::Node* _root = nullptr;
    TopBar* _topBar = nullptr;
    engine::Node* _tabBar = nullptr;
    CoinHud* _coinHud = nullptr;
    /// Null until a tab with a title is shown.
    engine::Label* _titleLabel = nullptr;

    HomeTab _currentTab = NONE;
    std::array<qelvar::FlatButton*, kTabCount> _tabButtons{};
    std::array<TabContent*, kTabCount> _tabContents{};
};
