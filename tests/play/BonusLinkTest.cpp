// Links that bring a bonus, from the moment the platform hands one over to the wallet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/home/BonusHandler.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/DeeplinkHelper.h"
#include "framework/util/Json.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Starts each test at home with 10 coins and 1 hint, the base of the wallet sums below. The log is
// declared before the game, so it captures launch errors and outlives it.
struct BonusLinkTest : testing::Test {
    BonusLinkTest() : game(Game::atHome({.coins = 10, .hints = 1})) {
        // What the home screen does once it has greeted the player.
        DeeplinkHelper::openPendingUrl();
    }
    ~BonusLinkTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    server::LocalServer& server() { return *game.driver().localServer(); }

    // Delivers the link as the platform would, then waits half a second for the server's answer to
    // take effect.
    void openLink(const std::string& token) {
        game.run("native Zumbra_openUrl [\"trovix://play.trovix.example/b/" + token + "\"]");
        game.wait(0.5s);
    }

    size_t asked(const std::string& token) {
        return server().requests("/api/bonus/consume/" + token + "/multiple").size();
    }

    // Reads the file on the device and not the handler's memory, so a token found here has really
    // been stored.
    json usedTokens() { return qelvar::parseMsgPackFile(BonusHandler::getDataFile()); }

    LogCapture log;
    Game game;
};

TEST_F(BonusLinkTest, ABonusLinkPaysOnceAndAfterwardsOnlySaysItWasClaimed) {
    openLink("WELCOME100");
    game.waitFor("BonusDialog");
    EXPECT_TRUE(game.sees("+100"));
    EXPECT_TRUE(game.sees("+3"));
    // Kept as used once it is offered, before the player claims it.
    EXPECT_EQ(usedTokens(), json({{"tokens", {"WELCOME100"}}}));

    game.tap("Claim");
    // A second tap on the same button must not pay twice: 10 + 100 coins and 1 + 3 hints, once.
    game.tap("Claim");
    game.waitUntilGone("BonusDialog");
    game.wait(3s);
    EXPECT_EQ(game.wallet(), (Wallet{.coins = 110, .hints = 4}));
    EXPECT_THAT(server().requests("/api/bonus/consume/WELCOME100"), SizeIs(1));

    openLink("WELCOME100");
    game.waitFor("Bonus Claimed");
    // Still the one request from the first opening, so the second was answered from the device's
    // own record.
    EXPECT_EQ(asked("WELCOME100"), 1u);
    game.tap("OK");
    game.waitUntilGone("BonusDialog");
    EXPECT_EQ(game.wallet(), (Wallet{.coins = 110, .hints = 4}));

    // The device remembers it, and does not ask again.
    game.restart();
    DeeplinkHelper::openPendingUrl();
    // Empties the server's record, so that the zero below counts requests made since the restart.
    server().clearRequests();
    openLink("WELCOME100");
    game.waitFor("Bonus Claimed");
    EXPECT_EQ(asked("WELCOME100"), 0u);
}

TEST_F(BonusLinkTest, TheServersAnswerDecidesWhatIsOffered) {
    const auto answer = [this](const std::string& token, const std::string& body) {
        server().addFault("/api/bonus/consume/" + token + "/multiple", {.body = body});
    };
    // The later entry of a type replaces the earlier one, so 20 coins are offered and not 50 or
    // 70. The unknown type and the zero count are left out.
    answer("TWICE", R"({"payload": {"status": 0, "rewards": [{"type": "COIN", "count": 50},
                                                            {"type": "COIN", "count": 20},
                                                            {"type": "GEM", "count": 9},
                                                            {"type": "HINT", "count": 0}]}})");
    openLink("TWICE");
    game.waitFor("+20");
    EXPECT_FALSE(game.sees("+50"));
    EXPECT_FALSE(game.sees("+0"));
    game.tap("Claim");
    game.waitUntilGone("BonusDialog");

    answer("SPENT", R"({"payload": {"status": 1}})");
    openLink("SPENT");
    game.waitFor("Bonus Claimed");
    game.tap("OK");
    game.waitUntilGone("BonusDialog");

    // Nothing to show, and nothing kept: the link may be tried again.
    answer("EMPTY", R"({"payload": {"status": 0, "rewards": []}})");
    answer("ODD", R"([1, 2])");
    answer("MISTYPED", R"({"payload": {"status": 0, "rewards": [{"type": "LEVEL", "count": 99},
                                                                {"type": "COIN", "count": "many"}]}})");
    // A count like 1e300 fits no integer type, so it has to be refused before it is converted.
    answer("HUGE", R"({"payload": {"status": 0, "rewards": [{"type": "COIN", "count": 1e300}]}})");
    server().addFault("/api/bonus/consume/DOWN/multiple", {.status = 503});
    for (const char* token : {"EMPTY", "ODD", "MISTYPED", "HUGE", "DOWN"}) {
        openLink(token);
        EXPECT_FALSE(game.sees("BonusDialog")) << token;
    }
    // Read after the mistyped answer, whose LEVEL entry of 99 must not have been applied.
    const int index = UserData::shared().getPuzzleIndex();
    EXPECT_LT(index, 99);

    answer("LEVELS", R"({"payload": {"status": 0, "rewards": [{"type": "LEVEL", "count": 12}]}})");
    openLink("LEVELS");
    EXPECT_FALSE(game.sees("BonusDialog"));
    // A level reward needs no claim and never moves the player back: from index 3 it leads to 12,
    // from index 20 it stays at 20.
    EXPECT_EQ(UserData::shared().getPuzzleIndex(), std::max(index, 12));

    // Just the two links that gave something are stored. The one reported as spent by the server
    // is not, nor are the five that failed.
    EXPECT_EQ(usedTokens()["tokens"].size(), 2u);
    EXPECT_THAT(usedTokens()["tokens"], UnorderedElementsAre("TWICE", "LEVELS"));
    EXPECT_EQ(game.wallet(), (Wallet{.coins = 30, .hints = 1}));
}

TEST_F(BonusLinkTest, ClaimingLeavesThePictureListWhereThePlayerScrolledIt) {
    const auto listPlace = [this] { return game.run("find PuzzleWidget")["nodes"].at(0)["box"]; };
    const json top = listPlace();
    game.drag({375, 400}, {375, 1000});
    game.wait(2s);
    const json scrolled = listPlace();
    // If the drag had not moved the list, the comparison at the end would prove nothing, so the
    // test stops here.
    ASSERT_NE(scrolled, top);
    openLink("WELCOME100");
    game.waitFor("BonusDialog");
    game.tap("Claim");
    game.waitUntilGone("BonusDialog");
    // Lets the reward settle first, since a list that jumps back afterwards would otherwise be
    // missed.
    game.wait(1s);
    EXPECT_EQ(listPlace(), scrolled);
}

TEST_F(BonusLinkTest, TheDialogStaysWhenTheScreenUnderItChanges) {
    openLink("HINTS5");
    game.waitFor("BonusDialog");
    // Leaves the home screen for a puzzle while the dialog is open. The claim must still pay
    // there: 1 + 5 hints.
    game.play(0);
    EXPECT_TRUE(game.sees("BonusDialog"));
    game.tap("Claim");
    game.waitUntilGone("BonusDialog");
    game.wait(3s);
    EXPECT_EQ(game.wallet().hints, 6);
}

TEST_F(BonusLinkTest, AnAnswerThatComesLateIsShownOnTheScreenOfTheMoment) {
    server().addFault("/api/bonus/consume/*/multiple", {.held = true});
    openLink("WELCOME100");
    // The screen changes while the answer is withheld, so the dialog has to open over the puzzle
    // and not over the home screen that asked.
    game.play(0);
    server().release();
    game.waitFor("BonusDialog");
    game.tap("Claim");
    game.waitUntilGone("BonusDialog");
    game.wait(3s);
    EXPECT_EQ(game.wallet(), (Wallet{.coins = 110, .hints = 4}));

    // One that finds the game gone is dropped with it.
    server().addFault("/api/bonus/consume/*/multiple", {.held = true});
    // Nothing releases this one, so the fixture is torn down while the request is still open.
    openLink("HINTS5");
}

}  // namespace
}  // namespace tests
