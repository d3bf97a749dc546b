/*
 * Plays through signing in, signing out and deleting an account, in a launched game that talks to
 * a local server. Each test opens a dialog, taps its buttons by their text and then compares
 * several witnesses of the same step: the account store, the wallet, the analytics events and the
 * requests that the server received. Faults set on the server beforehand make a request fail,
 * answer with nonsense or hang. The account store and the model objects are shared singletons, so
 * they are read through the game that is running at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/home/HomeScene.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/DeleteAccountDialog.h"
#include "Classes/online/SignInDialog.h"
#include "Classes/online/SignOutDialog.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "server/LocalServer.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int kCollection = 1;
/// Steps of a tenth of a second to wait for a registration.
constexpr int kPatience = 50;

AccountStore& account() {
    return AccountStore::shared();
}

server::LocalServer& serverOf(Game& game) {
    return *game.driver().localServer();
}

// Keeps the order and the repeats of the game's own event list, not those of names. With events a,
// b, a, c and names c, a the result is a, a, c.
std::vector<std::string> eventsAmong(Game& game, const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const std::string& name : game.events()) {
        if (std::ranges::find(names, name) != names.end()) found.push_back(name);
    }
    return found;
}

/// Until a dialog with this text has come in and takes touches.
void waitForDialog(Game& game, const std::string& text) {
    game.waitFor(text);
    // The text can be found before the dialog accepts a tap, so a tap sent straight after waitFor
    // could be lost.
    game.wait(0.5s);
}

/// Signs the guest in with Google, from the sign-in dialog to the result's button.
void signInWithGoogle(Game& game) {
    qelvar::show<SignInDialog>();
    waitForDialog(game, "Sign in with Google");
    game.tap("Sign in with Google");
    waitForDialog(game, "Signed In");
    game.tap("OK");
    game.waitUntilGone("SignResultDialog");
}

TEST(AccountTest, SigningInBindsTheAccountAndBringsBackTheProgressKeptInTheCloud) {
    LogCapture log;
    Game game = Game::atHome();
    const std::string token = account().getToken();
    const int64_t id = account().getAccountId();
    // Has to be in place before the sign-in, which fetches it. The coin and hint values come back
    // below as Wallet{777, 9}.
    serverOf(game).setAccountData(
        id, "progress", {{"finishIdx", 3}, {"coin", 777}, {"hint", 9}, {"mainline", json::array()}});

    qelvar::show<SignInDialog>();
    waitForDialog(game, "Sign in with Google");
    game.tap("Sign in with Google");
    waitForDialog(game, "Signed In");

    EXPECT_FALSE(account().isGuest());
    // Binding keeps the guest's token and attaches the provider to the same account, instead of
    // switching to another one.
    EXPECT_EQ(account().getToken(), token);
    EXPECT_EQ(account().getSignedInAccountEventParams(), (json{{"way", "google"}}));
    EXPECT_FALSE(game.sees("SignInDialog"));
    EXPECT_EQ(game.wallet(), (Wallet{777, 9}));
    EXPECT_EQ(serverOf(game).accountData(id, "identity")["provider"], "google");
    const auto binds = serverOf(game).requests("/api/user/bindGoogle");
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_THAT(binds, SizeIs(1));
    EXPECT_EQ(json::parse(binds[0].body), (json{{"idToken", "desktop-id-token"}}));
    EXPECT_THAT(eventsAmong(game, {"signIn_click", "Sign_in_google_success", "signIn_success"}),
                ElementsAre("signIn_click", "Sign_in_google_success", "signIn_success"));
    EXPECT_THAT(game.events("signIn_success"), ElementsAre(json{{"way", "google"}}));
    // The identity token goes to the server in the request body but must not turn up in the log.
    EXPECT_EQ(log.text().find("desktop-id-token"), std::string::npos);

    game.tap("OK");
    game.waitUntilGone("SignResultDialog");

    // The account file holds the binding.
    game.restart();
    EXPECT_FALSE(account().isGuest());
    EXPECT_EQ(account().getAccountId(), id);
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST(AccountTest, AFailedBindLeavesTheGuestUnderTheFailureAndTheDialogOpen) {
    Game game = Game::atHome();
    serverOf(game).addFault("/api/user/bindFacebook", {.status = 500});

    qelvar::show<SignInDialog>();
    waitForDialog(game, "Sign in with Facebook");
    game.tap("Sign in with Facebook");
    waitForDialog(game, "Failed");

    EXPECT_TRUE(account().isGuest());
    EXPECT_TRUE(game.sees("SignInDialog"));
    // Facebook is written as fb in the event parameters and event names, although the button and
    // the server path use the full name.
    EXPECT_THAT(game.events("signIn_error"), ElementsAre(json{{"way", "fb"}}));
    EXPECT_THAT(game.events("Sign_in_fb_success"), IsEmpty());
    game.tap("OK");
    game.waitUntilGone("SignResultDialog");

    // An answer without its identity sends nothing, and a reply that is no JSON fails after the bind's event.
    const size_t binds = serverOf(game).requests("/api/user/bindGoogle").size();
    // The second argument carries the identity token. It is empty here, so the flow ends before
    // any request, and the count taken above must not grow.
    game.run(R"(native Zumbra_onGoogleSignInRsp ["someone", "", "Name", ""])");
    waitForDialog(game, "Failed");
    EXPECT_EQ(serverOf(game).requests("/api/user/bindGoogle").size(), binds);
    game.tap("OK");
    game.waitUntilGone("SignResultDialog");

    serverOf(game).addFault("/api/user/bindGoogle", {.body = "not json"});
    game.run(R"(native Zumbra_onGoogleSignInRsp ["", "a-token", "", ""])");
    waitForDialog(game, "Failed");
    EXPECT_TRUE(account().isGuest());
    const std::vector<std::string> ending = eventsAmong(game, {"signIn_error", "Sign_in_google_success"});
    // Earlier failures have left events of their own, so just the last two are compared. The
    // Google success event comes last: it is sent once the server has replied, and no signIn_error
    // follows it when the body cannot be parsed.
    EXPECT_THAT(std::vector(ending.end() - 2, ending.end()),
                ElementsAre("signIn_error", "Sign_in_google_success"));

    game.tap("OK");
    game.waitUntilGone("SignResultDialog");
    game.tap("btn_close");
    game.waitUntilGone("SignInDialog");
    EXPECT_THAT(game.events("signIn_close"), Not(IsEmpty()));
}

TEST(AccountTest, SigningOutClearsTheDeviceAndRebuildsTheHomeScreenForANewGuest) {
    Game game = Game::atHome();
    signInWithGoogle(game);
    const int64_t boundId = account().getAccountId();
    // An amount that a new guest would not start with, so finding it later means that the old data
    // survived.
    UserData::shared().setCoin(4321);

    qelvar::show<SignOutDialog>();
    waitForDialog(game, "Stay Signed In");
    game.tap("Stay Signed In");
    game.waitUntilGone("SignOutDialog");
    EXPECT_THAT(game.events("signOut_later"), ElementsAre(json{{"way", "google"}}));
    EXPECT_FALSE(account().isGuest());

    qelvar::show<SignOutDialog>();
    waitForDialog(game, "Stay Signed In");
    // Kept for its address alone. Sign-out replaces the scene, so the pointer must not be
    // dereferenced after that point.
    const HomeScene* before = dynamic_cast<HomeScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(before, nullptr);
    game.tap("Sign out");
    game.waitUntilGone("SignOutDialog");
    game.waitForScreen("HomeScene");
    game.wait(0.5s);

    EXPECT_THAT(game.events("signOut_click"), ElementsAre(json{{"way", "google"}}));
    EXPECT_TRUE(account().isGuest());
    EXPECT_NE(account().getAccountId(), boundId);
    EXPECT_NE(game.wallet().coins, 4321);
    // A different address shows that the home screen was built anew and not merely refreshed.
    EXPECT_NE(engine::Director::shared().runningScene(), before);
}

TEST(AccountTest, DeletingTheAccountWipesTheDeviceAndARestartShowsAFreshPlayer) {
    // The dialogs appear in German, which is why the taps below look for Ja. The language also
    // serves as the one setting expected to outlive the wipe.
    Game game = Game::atHome({.language = "de"});
    const int64_t oldId = account().getAccountId();
    UserData::shared().setCoin(4321);
    // Coins, challenge visits and the daily task are kept by different managers. Marking all three
    // shows whether the wipe reaches each of them.
    ChallengeManager::shared().setVisitPuzzleCount(kCollection, 3);
    DailyTaskManager::shared().setDone(engine::Clock::shared().now());

    // Without the server, nothing is wiped, and the final step can be tried again.
    serverOf(game).addFault("/api/user", {.status = 503, .times = 1});
    qelvar::show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Confirm);
    // Ja is the button text in both steps, so the wait for the question in between makes sure that
    // the second tap lands on the final step.
    waitForDialog(game, "Ja");
    game.tap("Ja");
    waitForDialog(game, "Bist du sicher?");
    game.tap("Ja");
    waitForDialog(game, "Fehlgeschlagen");
    // A wipe that started before the server's answer would show here, as lost coins or a changed
    // account.
    EXPECT_EQ(game.wallet().coins, 4321);
    EXPECT_EQ(account().getAccountId(), oldId);
    game.tap("OK");
    game.waitUntilGone("SignResultDialog");

    // The fault was set for one request, so this second try gets through. The dialog is still at
    // its final step and does not ask the first question again.
    game.tap("Ja");
    game.waitUntilGone("DeleteAccountDialog");
    game.waitForScreen("HomeScene");
    game.wait(0.5s);

    // One request for the refused try and one for the successful one. The final step's event below
    // appears twice for the same reason.
    EXPECT_THAT(serverOf(game).requests("/api/user"), SizeIs(2));
    EXPECT_TRUE(serverOf(game).accountData(oldId, "device").is_null());
    EXPECT_TRUE(account().isGuest());
    EXPECT_NE(account().getAccountId(), oldId);
    EXPECT_EQ(engine::Preferences::shared().intFor(qelvar::kLanguageSettingKey, -1),
              static_cast<int>(qelvar::Language::German));
    EXPECT_THAT(eventsAmong(game, {"delete_comfirm_yes", "delete_restart_yes"}),
                ElementsAre("delete_comfirm_yes", "delete_restart_yes", "delete_restart_yes"));

    // Loads everything from storage again, so data cleared in memory but left on the device would
    // come back here.
    game.restart();
    EXPECT_NE(game.wallet().coins, 4321);
    EXPECT_EQ(ChallengeManager::shared().getVisitPuzzleCount(kCollection), 0);
    EXPECT_FALSE(DailyTaskManager::shared().isDone(engine::Clock::shared().now()));
    EXPECT_TRUE(account().isGuest());
    EXPECT_NE(account().getAccountId(), oldId);
}

TEST(AccountTest, AnAnswerFromThePlatformOrServerAfterItsDialogIsGoneStillEndsTheFlow) {
    Game game = Game::atHome();
    const int64_t oldId = account().getAccountId();
    // The server receives the request but withholds its reply until release, which leaves time to
    // remove the dialog in between.
    serverOf(game).addFault("/api/user", {.held = true});
    auto* dialog = qelvar::show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Final);
    waitForDialog(game, "Yes");
    game.tap("Yes");
    game.wait(0.1s);
    EXPECT_EQ(serverOf(game).heldRequestCount(), 1);
    // The dialog pointer must not be used from here on. The reply then arrives with no dialog to
    // receive it, and the account still has to be replaced.
    dialog->removeFromParent();
    serverOf(game).release();
    game.waitUntilGone("qelvar::exp::LoadingLayer");
    // Registration of the new guest goes on after the loading layer has gone. The loop gives it up
    // to 50 waits of 0.1 s, five seconds in all, and ends as soon as a token is there.
    for (int frame = 0; frame < kPatience && account().getToken().empty(); ++frame) game.wait(0.1s);
    EXPECT_NE(account().getAccountId(), oldId);
    EXPECT_FALSE(account().getToken().empty());

    // Apple sends its answer as it is; nothing on this platform starts it, so no provider is pending.
    account().onAppleAuthRsp("", "", "", "");
    waitForDialog(game, "Signed In");
    EXPECT_THAT(serverOf(game).requests("/api/user/bindApple"), SizeIs(1));
    EXPECT_EQ(account().getSignedInAccountEventParams(), (json{{"way", "apple"}}));
    // The event's parameters are null because they name the pending provider, and there is none.
    // The account itself is nevertheless recorded as bound through Apple, as the line before
    // shows.
    EXPECT_THAT(game.events("signIn_success"), ElementsAre(nullptr));
}

TEST(AccountTest, CancellingEitherStepDeletesNothing) {
    Game game = Game::atHome();
    qelvar::show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Confirm);
    waitForDialog(game, "Cancel");
    game.tap("Cancel");
    game.waitUntilGone("DeleteAccountDialog");

    // Cancelling the first step closes the dialog, so the final step is opened directly to test
    // its own cancel button.
    qelvar::show<DeleteAccountDialog>(DeleteAccountDialog::DeleteProcess::Final);
    waitForDialog(game, "Cancel");
    game.tap("Cancel");
    game.waitUntilGone("DeleteAccountDialog");

    EXPECT_THAT(serverOf(game).requests("/api/user"), IsEmpty());
    EXPECT_THAT(eventsAmong(game, {"delete_comfirm_cancel", "delete_restart_cancel"}),
                ElementsAre("delete_comfirm_cancel", "delete_restart_cancel"));
}

}  // namespace
}  // namespace tests
