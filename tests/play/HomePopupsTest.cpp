#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Classes/home/HomeScene.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "tests/play/Game.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr char kUpdateDialog[] = "UpdateDialog";
constexpr char kHuntDialog[] = "EventTaskStartDialog";
constexpr char kDailyDialog[] = "DailyTaskStartDialog";

json sampleOffer() {
    std::ifstream file(UPDATE_OFFER);
    return json::parse(file);
}

/// The pop-ups that are up, in the order in which they came.
std::vector<std::string> popups(Game& game) {
    std::vector<std::string> seen;
    for (const char* dialog : {kUpdateDialog, kHuntDialog, kDailyDialog}) {
        if (game.sees(dialog)) seen.emplace_back(dialog);
    }
    return seen;
}

void finishFirstPicture(Game& game) {
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    game.restart();
}

void closeWith(Game& game, const std::string& button, const std::string& dialog) {
    game.tap(button);
    game.waitUntilGone(dialog);
    game.wait(0.5s);
}

TEST(HomePopupsTest, AnOfferComesFirstThenEachPromotionOnceADay) {
    Game game = Game::atHome({.promotions = true, .updateOffer = sampleOffer()});
    // Before the first picture is finished, only the offer greets the player.
    EXPECT_EQ(popups(game), std::vector<std::string>{kUpdateDialog});
    EXPECT_TRUE(game.sees("A new version is here!"));
    closeWith(game, "LATER", kUpdateDialog);
    EXPECT_TRUE(popups(game).empty());

    finishFirstPicture(game);
    EXPECT_EQ(popups(game), std::vector<std::string>{kUpdateDialog});
    closeWith(game, "LATER", kUpdateDialog);
    // The offer's dialog, as it leaves, lets the greeting go on.
    EXPECT_EQ(popups(game), std::vector<std::string>{kHuntDialog});
    closeWith(game, "Later", kHuntDialog);
    EXPECT_TRUE(popups(game).empty());

    game.setUpdateOffer(nullptr);
    game.restart();
    EXPECT_EQ(popups(game), std::vector<std::string>{kDailyDialog});
    closeWith(game, "Later", kDailyDialog);

    game.restart();
    EXPECT_TRUE(popups(game).empty()) << "both were promoted today";

    game.run("skip 86400");
    game.restart();
    EXPECT_EQ(popups(game), std::vector<std::string>{kHuntDialog});
}

TEST(HomePopupsTest, APromotionStoredAheadOfTheClockIsNotShown) {
    Game game = Game::atHome({.promotions = true});
    Settings::setTime(Settings::kEventTaskLastPromotedTime, engine::Clock::shared().now() + 86400);
    finishFirstPicture(game);
    EXPECT_EQ(popups(game), std::vector<std::string>{kDailyDialog});
}

TEST(HomePopupsTest, TheDailyPromotionWaitsForTheReturnFromAClassicPicture) {
    Game game = Game::atHome({.promotions = true});
    finishFirstPicture(game);
    closeWith(game, "Later", kHuntDialog);

    // Built again from its state, but with no picture left behind.
    auto* home = dynamic_cast<HomeScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(home, nullptr);
    engine::Director::shared().replaceScene(home->getState()->restore());
    game.wait(1s);
    EXPECT_TRUE(popups(game).empty());

    game.play(0);
    game.tap("btn_home");
    game.waitForScreen("HomeScene");
    game.wait(0.5s);
    EXPECT_EQ(popups(game), std::vector<std::string>{kDailyDialog});
}

TEST(HomePopupsTest, AnOfferCanBeSkippedForGood) {
    Game game = Game::atHome({.updateOffer = sampleOffer(), .language = "de"});
    EXPECT_TRUE(game.sees("Eine neue Version ist da!"));
    closeWith(game, "Nicht mehr anzeigen", kUpdateDialog);
    EXPECT_EQ(engine::Preferences::shared().intFor("skip_update", -1), 1);

    game.restart();
    EXPECT_FALSE(game.sees(kUpdateDialog));
}

TEST(HomePopupsTest, TheUpdateButtonOpensTheStoreAndStays) {
    Game game = Game::atHome({.updateOffer = sampleOffer()});
    game.tap("UPDATE");
    game.wait(0.5s);
    EXPECT_TRUE(game.sees(kUpdateDialog));
    bool opened = false;
    for (const json& call : game.calls()) {
        opened = opened || (call.value("java", "") == "openLink" &&
                            call["args"][0].get<std::string>().starts_with("market://"));
    }
    EXPECT_TRUE(opened);
}

TEST(HomePopupsTest, AnOfferThatComesLateOpensOnTheScreenThatIsUpAndClosesThere) {
    Game game = Game::atHome({.updateOffer = sampleOffer(), .holdUpdateCheck = true});
    EXPECT_FALSE(game.sees(kUpdateDialog));
    game.play(0);

    // The home screen that asked for it is gone.
    game.releaseUpdateCheck();
    game.waitFor(kUpdateDialog);
    closeWith(game, "LATER", kUpdateDialog);
    game.findItems(1);
    EXPECT_EQ(game.finds(), 1);
}

}  // namespace
}  // namespace tests
