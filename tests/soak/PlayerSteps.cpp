/*
 * Plays whole errands of a player against the running game: each step opens a screen or hands over
 * a platform event, then polls the scene by node name and text until an expected end shows. The
 * waiting helpers look, act, let a little game time pass and look again; a wait that outlasts its
 * patience throws, which ends the step. Where a reply is awaited, the caller's `whileWaiting` runs
 * between looks, so the caller can influence when the reply comes. Steps that open screens finish
 * through `goHome`, so that the next one can start from the home scene; the bonus link, the two
 * reports and the trip away do not.
 */
#include "tests/soak/PlayerSteps.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Classes/game/GameLoader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/DeeplinkHelper.h"
#include "Classes/online/DeleteAccountDialog.h"
#include "Classes/online/FeedbackHelper.h"
#include "Classes/online/SignInDialog.h"
#include "desktop/host/BuildFolder.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/feedback/RateUsDialog.h"
#include "framework/nodes/Factories.h"
#include "tests/driver/SceneReport.h"

namespace soak {

using namespace std::chrono_literals;
using tests::Game;
using tests::Seconds;

namespace {

// The pause between two looks of a polling loop. With the patience of 40 s, a loop that waits one
// glance a turn looks about 400 times before it gives up.
constexpr Seconds kGlance = 0.1s;
/// Longer than any animation or time-out of a request.
constexpr Seconds kPatience = 40s;
constexpr Seconds kAway = 30s;
/// For a reply to come and its dialog to open.
constexpr Seconds kReplyTime = 2s;
/// Dialogs that a player closes on the way home.
constexpr const char* kCloseButtons[] = {"btn_close", "btn_ok", "btn_cancel", "Later"};
constexpr char kPushToken[] = "soak-push-token";
constexpr char kReferrer[] = R"({"utm_source": "soak", "utm_medium": "damage"})";
/// Few enough for the comment page.
constexpr char kLowStars[] = "star_2";
constexpr char kComment[] = "The lamp hides twice";
constexpr char kFeedbackPicture[] = "assets/res/img_guide_box.png";
constexpr char kEmail[] = "player.one@mail.example";

std::string screenName() {
    return tests::describeNode(tests::runningScene())["class"];
}

/// Every mode's game screen is one of these.
bool isGameScreen(const std::string& name) {
    // A suffix test, so "GameScene" itself and any longer name that ends in it both count.
    return name.ends_with("GameScene");
}

// False while a scene change is pending or under way. The steps ask this before they trust the
// screen's name or, on the way home, touch anything.
bool isSettled() {
    const engine::Director& director = engine::Director::shared();
    return director.runningScene() == director.activeScene() && !director.isSceneChangePending();
}

/// Gives whether the game came to a picture; the other end is the failure dialog.
bool waitForPictureOrFailure(Game& game, const WhileWaiting& whileWaiting) {
    // The failure dialog is looked for first, so one that lies over a settled game screen still
    // counts as a failure. `whileWaiting` runs before the frames do, so what it lets through can
    // show at the next look.
    for (Seconds waited{}; waited < kPatience; waited += kGlance) {
        if (game.sees("NoInternetDialog")) return false;
        if (isSettled() && isGameScreen(screenName())) return true;
        whileWaiting();
        game.wait(kGlance);
    }
    throw std::runtime_error("a picture was asked for, and neither it nor a failure came, on " +
                             screenName());
}

// Returns at once when the dialog is not there, so callers need not check first. Each turn taps at
// most one button, the first in the list's order that shows, and then looks again, since that tap
// may already have closed the dialog.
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

/// Until a dialog with this text has come in and takes touches.
void waitForDialog(Game& game, const std::string& text) {
    game.waitFor(text);
    // The text can be found while the dialog is still moving in; this half second lets it arrive
    // before the caller taps.
    game.wait(kReplyTime / 4);
}

/// Plays on until `done`; past the patience, the round fails with `stuck`.
void waitUntil(Game& game, const std::function<bool()>& done, const WhileWaiting& whileWaiting,
               const char* stuck) {
    // The condition is tested before the first wait, so one that already holds costs no time and
    // never calls `whileWaiting`.
    for (Seconds waited{}; !done(); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error(stuck);
        whileWaiting();
        game.wait(kGlance);
    }
}

/// The answer of a sign-in or a deletion, and then the dialog that asked for it.
void closeSignResult(Game& game, const std::string& askingDialog) {
    game.wait(kReplyTime / 4);
    game.tap("OK");
    game.waitUntilGone("SignResultDialog");
    // The asking dialog may have closed along with the answer; then this does nothing.
    dismiss(game, askingDialog);
}

/// Gives the first of the texts that came.
std::string waitForOneOf(Game& game, const std::vector<std::string>& texts, const WhileWaiting& whileWaiting,
                         const std::string& goal) {
    for (Seconds waited{}; waited < kPatience; waited += kGlance) {
        // When several texts show at the same look, the earlier one in the list wins.
        for (const std::string& text : texts) {
            if (game.sees(text)) return text;
        }
        whileWaiting();
        game.wait(kGlance);
    }
    throw std::runtime_error("neither success nor failure came for " + goal + ", on " + screenName());
}

}  // namespace

// Each turn makes one move and then looks afresh, because a tap may bring up a question or another
// scene. While a scene change runs, no branch applies and the turn only waits. The back key is the
// last resort, for places with neither a question nor a home button.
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
        // Half a second passes here for each 0.1 s added to `waited`, so the limit comes after
        // about 400 turns, some 200 s of the game's time.
        game.wait(kGlance * 5);
    }
}

bool playPicture(Game& game, size_t pictureIndex, int finds, const WhileWaiting& whileWaiting) {
    const auto& pictures = PuzzleStore::shared().getPuzzles();
    if (pictures.empty()) throw std::runtime_error("the catalogue holds no picture");
    // The index wraps round the catalogue: with 5 pictures, index 7 opens the one at 2. A caller
    // can thus pass any number, but an empty catalogue must be ruled out first, as the remainder
    // by zero is undefined.
    qelvar::show<GameLoader>(pictures.at(pictureIndex % pictures.size()), 0);
    const bool played = waitForPictureOrFailure(game, whileWaiting);
    if (played) {
        game.findItems(finds);
    } else {
        dismiss(game, "NoInternetDialog");
    }
    goHome(game);
    return played;
}

void winPicture(Game& game, size_t pictureIndex, const WhileWaiting& whileWaiting) {
    const auto& pictures = PuzzleStore::shared().getPuzzles();
    if (pictures.empty()) throw std::runtime_error("the catalogue holds no picture");
    qelvar::show<GameLoader>(pictures.at(pictureIndex % pictures.size()), 0);
    if (!waitForPictureOrFailure(game, whileWaiting)) {
        dismiss(game, "NoInternetDialog");
        return goHome(game);
    }
    // With 30 items this jumps to 29 found, so the win itself comes from a real tap on the last
    // one.
    game.skipToFinds(game.data().getTreasureTotalCount() - 1);
    game.findItems(1);
    // The reward first, then the way on; a gift or an area may come before them.
    for (Seconds waited{}; !game.sees("btn_next") || game.sees("btn_claim"); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error("a won picture leads nowhere, on " + screenName());
        for (const char* button : {"btn_claim", "btn_next"}) {
            if (game.sees(button)) {
                game.tap(button);
                break;
            }
        }
        game.wait(kGlance * 5);
    }
    game.tap("btn_next");
    // Either end will do here, so the result is not used; only a wait in which neither comes fails
    // the step.
    waitForPictureOrFailure(game, whileWaiting);
    goHome(game);
}

void tryCoinHunt(Game& game, const WhileWaiting& whileWaiting) {
    // As a player who has won the first picture, for whom the hunt is open.
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    AccountStore::shared().notifyChanged();
    game.wait(kGlance);
    game.tap("btn_event");
    game.waitFor("EventTaskListView");
    // No play button means that the hunt is not open to this player, which is a normal end and not
    // a failure.
    if (!game.sees("Play")) return goHome(game);
    game.tap("Play");
    if (waitForPictureOrFailure(game, whileWaiting)) {
        game.waitFor("btn_start");
        game.tap("btn_start");
        // The start dialog has to be gone before the way home begins, so that the home button is
        // not sought beneath it.
        game.waitUntilGone("EventTaskStartDialog");
    } else {
        dismiss(game, "NoInternetDialog");
    }
    goHome(game);
}

void openBonusLink(Game& game, const std::string& token, const WhileWaiting& whileWaiting) {
    DeeplinkHelper::openPendingUrl();
    // The token is put into the JSON text as it stands, so it must hold no quote or backslash.
    game.run("native Zumbra_openUrl [\"trovix://play.trovix.example/b/" + token + "\"]");
    // A link that brings no dialog within 2 s is accepted: this loop runs out and the next one
    // does not start.
    for (Seconds waited{}; waited < kReplyTime && !game.sees("BonusDialog"); waited += kGlance) {
        whileWaiting();
        game.wait(kGlance);
    }
    for (Seconds waited{}; game.sees("BonusDialog"); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error("the bonus dialog cannot be closed");
        for (const char* button : {"Claim", "OK"}) {
            if (game.sees(button)) game.tap(button);
        }
        game.wait(kGlance);
    }
}

void signIn(Game& game, const WhileWaiting& whileWaiting) {
    qelvar::show<SignInDialog>();
    waitForDialog(game, "Sign in with Google");
    game.tap("Sign in with Google");
    // Both answers are accepted, so the text that came is not kept; only silence throws.
    waitForOneOf(game, {"Signed In", "Failed"}, whileWaiting, "a sign-in");
    closeSignResult(game, "SignInDialog");
    goHome(game);
}

void deleteAccount(Game& game, const WhileWaiting& whileWaiting) {
    qelvar::show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Confirm);
    waitForDialog(game, "Yes");
    game.tap("Yes");
    // Both questions have a "Yes", so the second is recognised by its own text. Without this wait
    // the next tap could land on the first question again.
    waitForDialog(game, "Are You Sure?");
    game.tap("Yes");
    // A deletion that went through leaves no dialog, and a new guest at home.
    const auto endedOrFailed = [&] {
        return game.sees("Failed") ||
               (!game.sees("DeleteAccountDialog") && isSettled() && screenName() == "HomeScene");
    };
    waitUntil(game, endedOrFailed, whileWaiting, "an account deletion neither ended nor failed");
    if (game.sees("Failed")) closeSignResult(game, "DeleteAccountDialog");
    goHome(game);
}

void reportPushToken(Game& game) {
    game.run("native Zumbra_trackFirebaseToken " + nlohmann::json::array({kPushToken}).dump());
    game.wait(kReplyTime);
}

void reportInstallReferrer(Game& game) {
    // `dump` escapes the quotes inside the referrer, so this JSON text arrives as one string
    // argument rather than as an object.
    game.run("native Zumbra_reportInstallReferrer " + nlohmann::json::array({kReferrer}).dump());
    game.wait(kReplyTime);
}

void rateTheGame(Game& game, const WhileWaiting& whileWaiting) {
    qelvar::show<qelvar::RateUsDialog>(FeedbackHelper::shared(), qelvar::RateUsDialogOption(), 0.0f);
    waitForDialog(game, kLowStars);
    game.tap(kLowStars);
    waitForDialog(game, "btn_submit");
    game.tap("editbox");
    game.run(std::string("type ") + kComment);
    game.tap("btn_submit");
    // A list of one text, used instead of `waitFor` so that `whileWaiting` runs while the server's
    // answer is due.
    waitForOneOf(game, {"btn_ok"}, whileWaiting, "a rating");
    game.waitUntilGone(qelvar::exp::LoadingLayer::kName);
    game.wait(kReplyTime / 4);
    game.tap("btn_ok");
    game.waitUntilGone("qelvar::RateUsDialog");
    goHome(game);
}

void sendFeedback(Game& game, const WhileWaiting& whileWaiting) {
    game.tap("btn_setting");
    waitForDialog(game, "Contact Us");
    game.tap("Contact Us");
    waitForDialog(game, "btn_submit");
    // The picture is copied to the game's writable folder and handed over from there. A copy left
    // by an earlier round is overwritten, as the copy would otherwise throw.
    const std::string picture = engine::Files::shared().writablePath() + "picked.png";
    std::filesystem::copy_file(desktop::buildFolder() + kFeedbackPicture, picture,
                               std::filesystem::copy_options::overwrite_existing);
    game.run("native Zumbra_onImagePicked " + nlohmann::json::array({picture, 0}).dump());
    game.wait(kGlance);
    game.tap("Crash, freeze or bug");
    game.tap("edit_email");
    game.run(std::string("type ") + kEmail);
    game.tap("btn_submit");
    // The loading layer needs a moment to appear. Without this wait its absence would be taken for
    // an answer at the first look.
    game.wait(kGlance);
    const auto answered = [&] { return !game.sees(qelvar::exp::LoadingLayer::kName); };
    waitUntil(game, answered, whileWaiting, "a feedback report neither went nor failed");
    if (game.sees("qelvar::FeedbackDialog")) {
        game.wait(kReplyTime / 4);
        game.tap("btn_close");
        game.waitUntilGone("qelvar::FeedbackDialog");
    }
    goHome(game);
}

void leaveAndReturn(Game& game) {
    game.run("background");
    // The count is a floating-point number, so the command reads "skip 30.000000". It must come
    // between the two others, so that the time passes while the app is away.
    game.run("skip " + std::to_string(kAway.count()));
    game.run("foreground");
    game.wait(kReplyTime);
}

}  // namespace soak
