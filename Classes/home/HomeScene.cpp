/*
 * Builds the main screen from an XML layout and switches between the pages of its tabs. init loads
 * the sprite sheet, lays out the bars and sets up the tab buttons before it opens a tab, because
 * showTab works on the nodes that those steps leave in members. A page that has been created is
 * afterwards only hidden or shown, and _currentTab tells which one is visible. Page size and
 * position come from the bottom inset, so onAdDisabled computes them again. getState and
 * restoreState carry the open tab and the progress of the greeting pop-ups from one home screen to
 * the next.
 */
#include "Classes/home/HomeScene.h"

#include <nlohmann/json.hpp>

#include "Classes/challenge/ChallengeCollectionView.h"
#include "Classes/coinhunt/EventTaskListView.h"
#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/game/GameScene.h"
#include "Classes/home/PuzzleListView.h"
#include "Classes/menus/ExitDialog.h"
#include "Classes/menus/SettingDialog.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/CoinHud.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TextBubble.h"
#include "Classes/ui/TopBar.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kSheet[] = "res/home.plist";
constexpr char kSheetTexture[] = "res/home.webp";

// Indexed by HomeTab, so the order must follow its values: entry 2 is the button of EVENT. The
// number of entries has to agree with kTabCount, since tabWidth divides by it.
constexpr const char* kTabButtonIds[] = {"btn_daily", "btn_home", "btn_event", "btn_challenge"};
constexpr char kLockName[] = "lock";
/// In front of the button's icon.
constexpr int kLockZOrder = 10;

// Without the shadows that the bars cast on the page.
constexpr float kTopBarHeight = 112;
constexpr float kTabBarHeight = 114;

constexpr float kTitleWidth = 380;
constexpr int kTitleZOrder = 5;
constexpr float kLockBubbleWidth = 218;
// Must equal kDailyTaskStep in HomeScenePopups.cpp, which is local to that file. restoreState
// compares the saved step with it.
constexpr int kDailyPromotionStep = 4;

struct TabColors {
    Color normal;
    Color pressed;
};

constexpr TabColors kSelectedTab{{48, 185, 9}, {43, 137, 17}};
constexpr TabColors kOtherTab{{164, 164, 164}, {131, 131, 131}};

void paintTab(FlatButton& button, const TabColors& colors) {
    button.setIconColor(colors.normal);
    button.setClickIconColor(colors.pressed);
    button.setTextColor(colors.normal);
    button.setClickTextColor(colors.pressed);
}

// The buttons share the width equally: 720 units give 180 to each of the four.
float tabWidth() {
    return visibleSize().width / std::size(kTabButtonIds);
}

float pageBottom() {
    return getBottomInset() + kTabBarHeight;
}

// What is left between the two bars. With a safe area that ends at 1280 and a bottom inset of 50,
// the height is 1280 - 112 - (50 + 114) = 1004.
Size pageSize() {
    return {visibleSize().width, getSafeAreaRect().maxY() - kTopBarHeight - pageBottom()};
}

bool isLeavingClassicGame() {
    const GameScene* game = GameScene::getCurrent();
    return game && game->getGameData()->mode == GameMode::Classic;
}

}  // namespace

void HomeScene::loadResources() {
    SpriteFrameCache::shared().addSheetFile(kSheet);
}

// When one home screen replaces another, the new one has loaded the sheet in init before the old
// one's onExit gets here. Without the check the old screen would take the images away from the new
// one.
void HomeScene::unloadResources() {
    if (dynamic_cast<HomeScene*>(Director::shared().activeScene())) return;
    SpriteFrameCache::shared().removeSheetFile(kSheet);
    TextureCache::shared().remove(kSheetTexture);
}

// ---- Building

bool HomeScene::init(SceneState* state) {
    if (!StatefulScene::init(state)) return false;
    loadResources();
    if (!initLayout() || !initTabButtons()) return false;
    registerKeyboardEvents(this);

    // Opening a tab comes last in both branches, as it needs the root, the bars and the buttons.
    if (state) {
        restoreState(state);
    } else {
        _dailyPromotionAllowed = true;
        showTab(HOME);
    }
    return true;
}

bool HomeScene::initLayout() {
    _root = makeNodeWithXml(this, "layout/scene_home.xml",
                            {{"banner_height", formatText("%f", pageBottom())},
                             {"button_width", formatText("%f", tabWidth())},
                             {"label_width", formatText("%f", tabWidth() - 10)}});
    _topBar = findChildById<TopBar>(_root, "top_bar");
    _tabBar = findChildById(_root, "tab_bar");
    _coinHud = findChildById<CoinHud>(_topBar, "coin_hud");
    // Both are used without a check later on, so a layout that lacks either makes init fail. The
    // settings button below is optional.
    if (!_tabBar || !_coinHud) return false;

    // The counter stays when a tab hides the top bar.
    resetParent(_coinHud, _root);
    _coinHud->setTouchEnabled(true);
    // The home screen plays no music, so the switch is only stored.
    if (auto* settings = findChildById<FlatButton>(_topBar, "btn_setting"))
        settings->setCallBack([] { show<SettingDialog>(false); });
    return true;
}

bool HomeScene::initTabButtons() {
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = _tabButtons[i] = findChildById<FlatButton>(_tabBar, kTabButtonIds[i]);
        if (!button) return false;
        button->setCallBack([this, i] { showTab(HomeTab(i)); });
        // The anchor's share of the width is added so that the button's left edge meets its
        // column. In columns of 180, a centred button of that width in column 2 goes to 360 + 90 =
        // 450.
        button->setPosition({tabWidth() * i + placingAnchor(*button).x * scaledSize(*button).x, 0});
        Align(button).centerY(-5);
        paintTab(*button, kOtherTab);
    }
    // Waits until the loop has found all the buttons, because the badges are attached to them.
    refreshTabLocks();
    return true;
}

void HomeScene::restoreState(SceneState* state) {
    const Json& values = state->values();
    _restart = opt(values, "restart", false);
    _popupState = opt(values, "popup_state", 0);
    // The daily offer is allowed only if it is the very next step and the player comes from a
    // classic game. A state saved at the event step leaves this false, so a run that goes on from
    // there stops before the daily offer.
    _dailyPromotionAllowed = _popupState == kDailyPromotionStep && isLeavingClassicGame();

    const auto tab = HomeTab(opt(values, "tab", 0));
    // Asked first because showTab would answer a locked tab with a bubble, which is out of place
    // while the screen is being built.
    if (!isTabLocked(tab)) showTab(tab);
    // Still NONE if the saved tab was locked, out of range or got no page.
    if (_currentTab == NONE) showTab(HOME);
    _tabContents[_currentTab]->restoreState(state);
}

// Saves the step that comes next, as handlePopups counts up before it runs one. Of the pages, only
// the visible one adds its own state.
SceneState* HomeScene::getState() {
    SceneState* state = makeState<HomeScene>();
    state->values()["popup_state"] = _popupState;
    state->values()["tab"] = static_cast<int>(_currentTab);
    _tabContents[_currentTab]->saveState(state);
    return state;
}

// ---- Tabs

bool HomeScene::isTabLocked(HomeTab tab) {
    // The picture list is never locked, which makes it the fallback for restoreState and
    // onAccountChanged.
    const bool isMode = tab == DAILY || tab == EVENT || tab == CHALLENGE;
    return isMode && !UserData::shared().isFirstPuzzleFinished();
}

std::string HomeScene::getTabTitleName(HomeTab tab) {
    switch (tab) {
        case DAILY: return L_STR("DAILY");
        case EVENT: return L_STR("EVENT");
        case CHALLENGE: return L_STR("CHALLENGE");
        default: return {};
    }
}

void HomeScene::showTab(HomeTab tab) {
    if (tab < 0 || tab >= kTabCount || tab == _currentTab) return;
    if (isTabLocked(tab)) return explainLock(tab);
    // The new page is created before the old one is hidden, so if that fails the current tab
    // simply stays open.
    if (!_tabContents[tab]) createTabContent(tab);
    if (!_tabContents[tab]) return;

    if (_currentTab != NONE) {
        paintTab(*_tabButtons[_currentTab], kOtherTab);
        _tabContents[_currentTab]->setVisible(false);
    }
    _currentTab = tab;
    paintTab(*_tabButtons[tab], kSelectedTab);
    _tabContents[tab]->setVisible(true);
    _topBar->setVisible(tab != DAILY);
    showTitleOf(tab);

    // Counted on each switch to the tab, including one made by restoreState or after a game has
    // loaded, and not only on a tap.
    if (tab == DAILY) Stats::onEvent("daily_click");
    if (tab == EVENT) Stats::onEvent("event_click");
}

// Leaves null in the slot if no page could be made, and the next showTab then tries again.
void HomeScene::createTabContent(HomeTab tab) {
    TabContent* page = nullptr;
    if (tab == DAILY) page = make<DailyTaskCalendarView>(_root, pageSize());
    if (tab == HOME) page = make<PuzzleListView>(_root, pageSize());
    if (tab == EVENT) page = make<EventTaskListView>(_root, pageSize());
    if (tab == CHALLENGE) page = make<ChallengeCollectionView>(_root, pageSize());
    if (page) page->setPosition({0, pageBottom()});
    _tabContents[tab] = page;
}

void HomeScene::showTitleOf(HomeTab tab) {
    if (_titleLabel) _titleLabel->setVisible(tab != HOME);
    if (tab == HOME) return;

    if (!_titleLabel) {
        _titleLabel = makeBoldLabel(_root, "", 44, {51, 51, 51});
        _titleLabel->setZOrder(kTitleZOrder);
        _titleLabel->setPosition({visibleSize().width / 2, _coinHud->position().y});
    }
    // The text goes in before the label is shrunk, since the fit depends on the width of the new
    // title.
    _titleLabel->setText(getTabTitleName(tab));
    shrinkToWidth(_titleLabel, kTitleWidth);
}

void HomeScene::explainLock(HomeTab tab) {
    // The bubble names the picture to finish. With an empty catalogue there is none to name, and
    // the tap has no effect.
    const Puzzle* first = PuzzleStore::shared().getFirstPuzzle();
    if (!first) return;
    TextBubble::showAbove(_tabButtons[tab],
                          formatText(L_STR("CHALLENGE_LOCKED"), getLocalizedString(first->names)),
                          kLockBubbleWidth);
}

// Can be called repeatedly: a badge is added only where a locked tab has none, and removed only
// where the tab is now open.
void HomeScene::refreshTabLocks() {
    for (int i = 0; i < kTabCount; ++i) {
        const bool locked = isTabLocked(HomeTab(i));
        Node* badge = findChildById(_tabButtons[i], kLockName);
        if (badge && !locked) badge->removeFromParent();
        if (badge || !locked) continue;

        badge = makeSprite(_tabButtons[i], "home/img_tab_lock.png");
        if (!badge) continue;
        badge->setName(kLockName);
        badge->setZOrder(kLockZOrder);
        Align(badge).centerX(28).centerY(40);
    }
}

// ---- What happens to the screen

void HomeScene::onEnter() {
    StatefulScene::onEnter();
    AdManager::shared().showBanner();
    // Both registrations are undone in onExit, so the screen hears of changes only between the two
    // calls.
    AdManager::shared().addAdDisableListener(this);
    AccountStore::shared().addListener(this);
    Sounds::stopBackgroundMusic();
}

void HomeScene::onExit() {
    AdManager::shared().removeAdDisableListener(this);
    AccountStore::shared().removeListener(this);
    unloadResources();
    StatefulScene::onExit();
}

void HomeScene::onKeyReleased(Key key, Event&) {
    if (isBackKey(key)) show<ExitDialog>();
}

// Hidden pages are resized as well, since showTab does not lay them out again. A page not yet
// built gets its size in createTabContent. If the inset falls from 100 to 0, pages start 100 lower
// and grow by as much.
void HomeScene::onAdDisabled() {
    for (TabContent* page : _tabContents) {
        if (!page) continue;
        page->resize(pageSize());
        page->setPosition({0, pageBottom()});
    }
    Align(_tabBar).centerBottom(getBottomInset() + placingAnchor(*_tabBar).y * scaledSize(*_tabBar).y);
    if (Node* strip = findChildById(_root, "bottom_bg"))
        strip->setContentSize({visibleSize().width, pageBottom()});
}

void HomeScene::onAccountChanged() {
    // Comes first for two reasons: the tab that was open may be locked for the new account, and
    // the picture list must exist before the next line uses it. The cast holds because
    // createTabContent puts a PuzzleListView in this slot.
    showTab(HOME);
    static_cast<PuzzleListView*>(_tabContents[HOME])->onPuzzleChanged();
    refreshTabLocks();
}
