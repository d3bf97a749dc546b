// The pop-ups that greet the player on the home screen: the consent prompt, the server's offer and the day's
// promotion of a game mode, each promotion at most once a local day.

#include <nlohmann/json.hpp>

#include "Classes/coinhunt/EventTaskStartDialog.h"
#include "Classes/daily/DailyTaskStartDialog.h"
#include "Classes/game/GameLoader.h"
#include "Classes/home/HomeScene.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/DeeplinkHelper.h"
#include "Classes/online/UpdateDialog.h"
#include "bridge/Ads.h"
#include "engine/core/Clock.h"
#include "framework/nodes/Factories.h"
#include "framework/online/UpdateChecker.h"
#include "framework/util/Dates.h"

using namespace engine;
using namespace qelvar;

namespace {

// The order in which the steps run. _popupState holds the next one and travels in the saved state,
// so a changed number also changes what a saved state means. kEndStep shows nothing; it only moves
// the counter on to kFinishedStep, where the run stays over.
enum PopupStep : int {
    kConsentStep = 0,
    kUpdateOfferStep = 1,
    kPendingLinkStep = 2,
    kEventTaskStep = 3,
    kDailyTaskStep = 4,
    kEndStep = 5,
    kFinishedStep = 6,
};

/// Also true when the clock went back before the last promotion, which then waits for that day to come.
bool wasPromotedToday(const char* key) {
    const std::time_t last = Settings::getTime(key);
    const std::time_t now = Clock::shared().now();
    // Compares calendar days and not a span of 24 hours: a promotion at 23:50 does not hold back
    // one at 00:10.
    return now < last || isSameDay(now, last);
}

// Called only once the dialog is up, so a dialog that could not be shown does not use up the day.
void notePromotion(const char* key) {
    Settings::setTime(key, Clock::shared().now());
}

// Asks for the same finished first picture as HomeScene::isTabLocked, so the tab that loadGame
// opens later is not refused.
bool canPromoteModes() {
    return UserData::shared().isFirstPuzzleFinished() && !PuzzleStore::shared().getPuzzles().empty();
}

/// The tab is chosen for when the player comes back, whether or not the game could be loaded.
void loadGame(Puzzle* puzzle, auto* data, const WeakPtr<HomeScene>& home, HomeScene::HomeTab tab) {
    auto* loader = show<GameLoader>(puzzle, data);
    if (!loader) return;
    // The home screen may be gone when loading ends, hence the weak pointer.
    loader->setOnLoadCallback([home, tab] {
        if (HomeScene* scene = home.get()) scene->showTab(tab);
    });
}

void startEventTask(EventTaskPuzzleData* hunt, const WeakPtr<HomeScene>& home) {
    // The hunt is played on a picture the player has already finished, picked at random. With
    // none, nothing starts.
    if (Puzzle* puzzle = PuzzleStore::shared().randomFinishedPuzzle())
        loadGame(puzzle, hunt, home, HomeScene::EVENT);
}

// Takes the time at which the offer was made. If the dialog stays open past midnight, the player
// still gets the day that was offered.
void startDailyTask(std::time_t now, const WeakPtr<HomeScene>& home) {
    DailyTaskManager& manager = DailyTaskManager::shared();
    const std::vector<int> ids = manager.getPuzzleIds(now);
    if (ids.empty()) return;
    Puzzle* puzzle = PuzzleStore::shared().findPuzzleById(ids.front());
    if (!puzzle) return;

    auto data = makeRef<DailyTaskPuzzleData>();
    data->date = now;
    data->setPuzzleIds(ids);
    if (!data->load(manager.getTheme(now))) return;
    data->loadTextures();
    loadGame(puzzle, data.get(), home, HomeScene::DAILY);
}

}  // namespace

void HomeScene::onEnterFinished() {
    StatefulScene::onEnterFinished();
    handlePopups();
}

// A false answer leaves _popupState as it is, so the step stays pending and is saved with the
// state for a later home screen.
bool HomeScene::shouldHandlePopups() const {
    if (_restart) return false;
    if (_popupState == kDailyTaskStep) return _dailyPromotionAllowed && canPromoteModes();
    if (_popupState == kEventTaskStep) return canPromoteModes();
    return _popupState < kFinishedStep;
}

void HomeScene::handlePopups() {
    while (shouldHandlePopups()) {
        // Counted up before the step runs, so that a resumed run or a restored screen starts with
        // the following one. A new player goes through steps 0 to 2 if there is no update offer,
        // then stops at 3 until the first picture is finished.
        const int step = _popupState++;
        if (step >= kEndStep || !runPopupStep(step)) return;
    }
}

bool HomeScene::runPopupStep(int step) {
    switch (step) {
        case kConsentStep: zumbra::enableShowGdpr(); return true;
        case kUpdateOfferStep: return offerUpdate();
        case kPendingLinkStep: DeeplinkHelper::openPendingUrl(); return true;
        case kEventTaskStep: return promoteEventTask();
        case kDailyTaskStep: return promoteDailyTask();
        default: return false;
    }
}

bool HomeScene::offerUpdate() {
    // An offer ends the run here, and closing its dialog resumes it at the pending link. Without
    // an offer the loop goes straight on.
    return !UpdateChecker::showUpdateIfAny([home = WeakPtr<HomeScene>(this)]() -> BaseUpdateDialog* {
        auto* dialog = create<UpdateDialog>(0.0f);
        if (!dialog) return nullptr;
        // The offer may come late, when this screen has gone or lies under another.
        dialog->setExitCallback([home] {
            HomeScene* scene = home.get();
            if (scene && scene->isRunning()) scene->handlePopups();
        });
        return dialog;
    });
}

bool HomeScene::promoteEventTask() {
    // The two early exits differ: a promotion already made today lets the run go on to the daily
    // task, while having no open event task ends it for now.
    if (wasPromotedToday(Settings::kEventTaskLastPromotedTime)) return true;
    EventTaskPuzzle* task = EventTaskManager::shared().getOpenedEventTask();
    if (!task) return false;
    auto hunt = makeRef<EventTaskPuzzleData>();
    // The hunt's own screen would greet the player a second time.
    hunt->startDialogShown = true;
    hunt->setEventTask(task);
    auto* dialog = show<EventTaskStartDialog>(EventTaskStartDialog::HomePopup, hunt.get());
    if (!dialog) return false;
    // The callback shares ownership of the hunt, which keeps the data alive until the player has
    // answered.
    dialog->setCallback([hunt, home = WeakPtr<HomeScene>(this)](int result) {
        if (result == EventTaskStartDialog::Start) startEventTask(hunt.get(), home);
    });
    notePromotion(Settings::kEventTaskLastPromotedTime);
    return false;
}

bool HomeScene::promoteDailyTask() {
    // True leads only to kEndStep, which closes the run. A daily task already done stops it as
    // well.
    if (wasPromotedToday(Settings::kDailyTaskLastPromotedTime)) return true;
    const std::time_t now = Clock::shared().now();
    if (DailyTaskManager::shared().isDone(now)) return false;
    auto* dialog = show<DailyTaskStartDialog>();
    if (!dialog) return false;
    dialog->setCallback([now, home = WeakPtr<HomeScene>(this)](int result) {
        if (result == DailyTaskStartDialog::Start) startDailyTask(now, home);
    });
    notePromotion(Settings::kDailyTaskLastPromotedTime);
    return false;
}
