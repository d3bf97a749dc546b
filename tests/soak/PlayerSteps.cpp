#include "tests/soak/PlayerSteps.h"

#include <stdexcept>

#include "Classes/game/GameLoader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/DeeplinkHelper.h"
#include "engine/scene/Director.h"
#include "framework/nodes/Factories.h"
#include "tests/driver/SceneReport.h"

namespace soak {

using namespace std::chrono_literals;
using tests::Game;
using tests::Seconds;

namespace {

constexpr Seconds kGlance = 0.1s;
/// Longer than any animation or time-out of a request.
constexpr Seconds kPatience = 40s;
constexpr Seconds kAway = 30s;
/// For a reply to come and its dialog to open.
constexpr Seconds kReplyTime = 2s;
/// Dialogs that a player closes on the way home.
constexpr const char* kCloseButtons[] = {"btn_close", "btn_ok", "btn_cancel", "Later"};

std::string screenName() {
    return tests::describeNode(tests::runningScene())["class"];
}

/// Every mode's game screen is one of these.
bool isGameScreen(const std::string& name) {
    return name.ends_with("GameScene");
}

bool isSettled() {
    const engine::Director& director = engine::Director::shared();
    return director.runningScene() == director.activeScene() && !director.isSceneChangePending();
}

/// Gives whether the game came to a picture; the other end is the failure dialog.
bool waitForPictureOrFailure(Game& game) {
    for (Seconds waited{}; waited < kPatience; waited += kGlance) {
        if (game.sees("NoInternetDialog")) return false;
        if (isSettled() && isGameScreen(screenName())) return true;
        game.wait(kGlance);
    }
    throw std::runtime_error("a picture was asked for, and neither it nor a failure came, on " +
                             screenName());
}

void dismiss(Game& game, const std::string& dialog) {
    for (Seconds waited{}; game.sees(dialog); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error(dialog + " cannot be closed");
        for (const char* button : kCloseButtons) {
            if (game.sees(button)) {
                game.tap(button);
                break;
            }
        }
        game.wait(kGlance);
    }
}

}  // namespace

void goHome(Game& game) {
    for (Seconds waited{}; !(isSettled() && screenName() == "HomeScene"); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error("no way home from " + screenName());
        // A question to leave comes over the button that asked it.
        if (isSettled() && game.sees("btn_yes")) {
            game.tap("btn_yes");
        } else if (isSettled() && isGameScreen(screenName()) && game.sees("btn_home")) {
            game.tap("btn_home");
        } else if (isSettled()) {
            game.pressBack();
        }
        game.wait(kGlance * 5);
    }
}

bool playPicture(Game& game, size_t pictureIndex, int finds) {
    const auto& pictures = PuzzleStore::shared().getPuzzles();
    if (pictures.empty()) throw std::runtime_error("the catalogue holds no picture");
    qelvar::show<GameLoader>(pictures.at(pictureIndex % pictures.size()), 0);
    const bool played = waitForPictureOrFailure(game);
    if (played) {
        game.findItems(finds);
    } else {
        dismiss(game, "NoInternetDialog");
    }
    goHome(game);
    return played;
}

void tryCoinHunt(Game& game) {
    // As a player who has won the first picture, for whom the hunt is open.
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    AccountStore::shared().notifyChanged();
    game.wait(kGlance);
    game.tap("btn_event");
    game.waitFor("EventTaskListView");
    if (!game.sees("Play")) return goHome(game);
    game.tap("Play");
    if (waitForPictureOrFailure(game)) {
        game.waitFor("btn_start");
        game.tap("btn_start");
        game.waitUntilGone("EventTaskStartDialog");
    } else {
        dismiss(game, "NoInternetDialog");
    }
    goHome(game);
}

void openBonusLink(Game& game, const std::string& token) {
    DeeplinkHelper::openPendingUrl();
    game.run("native Zumbra_openUrl [\"trovix://play.trovix.example/b/" + token + "\"]");
    game.wait(kReplyTime);
    for (Seconds waited{}; game.sees("BonusDialog"); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error("the bonus dialog cannot be closed");
        for (const char* button : {"Claim", "OK"}) {
            if (game.sees(button)) game.tap(button);
        }
        game.wait(kGlance);
    }
}

void leaveAndReturn(Game& game) {
    game.run("background");
    game.run("skip " + std::to_string(kAway.count()));
    game.run("foreground");
    game.wait(kReplyTime);
}

}  // namespace soak
