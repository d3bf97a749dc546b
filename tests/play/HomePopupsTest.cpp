/*
 * Drives the home screen through the Game driver and checks which dialogs greet the player, in
 * what order and how often. Each test sets up a Game at home, changes stored state through the
 * shared singletons, then restarts or replaces the scene so that the greeting runs again. The
 * tests then look at what is up, and close one dialog before they expect the next. The last test
 * opens the two promotion dialogs directly and measures their layout in every supported language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Classes/coinhunt/EventTaskStartDialog.h"
#include "Classes/daily/DailyTaskStartDialog.h"
#include "Classes/home/HomeScene.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Director.h"
#include "engine/text/RichText.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "tests/play/Game.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr char kUpdateDialog[] = "UpdateDialog";
constexpr char kHuntDialog[] = "EventTaskStartDialog";
constexpr char kDailyDialog[] = "DailyTaskStartDialog";

// A file that cannot be opened or read makes parse throw, so a test fails at once instead of
// running without an offer.
json sampleOffer() {
    std::ifstream file(UPDATE_OFFER);
    return json::parse(file);
}

/// The pop-ups that are up, in the order in which they came.
std::vector<std::string> popups(Game& game) {
    std::vector<std::string> seen;
    // The result follows this fixed list, so it tells which dialogs are up together. Which came
    // first shows only from calls made between closings.
    for (const char* dialog : {kUpdateDialog, kHuntDialog, kDailyDialog}) {
        if (game.sees(dialog)) seen.emplace_back(dialog);
    }
    return seen;
}

// Writes the win straight into the player's data, without playing. The restart then builds the
// home screen from it, which makes the greeting run again.
void finishFirstPicture(Game& game) {
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    game.restart();
}

void closeWith(Game& game, const std::string& button, const std::string& dialog) {
    game.tap(button);
    game.waitUntilGone(dialog);
    // The next dialog may open only after this one has left, so callers can look at popups()
    // straight after this pause.
    game.wait(0.5s);
}

TEST(HomePopupsTest, AnOfferComesFirstThenEachPromotionOnceADay) {
    Game game = Game::atHome({.promotions = true, .updateOffer = sampleOffer()});
    // Before the first picture is finished, only the offer greets the player.
    EXPECT_EQ(popups(game), std::vector<std::string>{kUpdateDialog});
    EXPECT_TRUE(game.sees("A New Version Is Here!"));
    closeWith(game, "Later", kUpdateDialog);
    EXPECT_TRUE(popups(game).empty());

    finishFirstPicture(game);
    // "Later" puts the offer off for this run only: after the restart it is back, ahead of the
    // promotions.
    EXPECT_EQ(popups(game), std::vector<std::string>{kUpdateDialog});
    closeWith(game, "Later", kUpdateDialog);
    // The offer's dialog, as it leaves, lets the greeting go on.
    EXPECT_EQ(popups(game), std::vector<std::string>{kHuntDialog});
    closeWith(game, "Later", kHuntDialog);
    EXPECT_TRUE(popups(game).empty());

    // Without an offer the greeting starts with the promotions. The coin hunt has had its turn
    // today, so the daily one comes.
    game.setUpdateOffer(nullptr);
    game.restart();
    EXPECT_EQ(popups(game), std::vector<std::string>{kDailyDialog});
    closeWith(game, "Later", kDailyDialog);

    game.restart();
    EXPECT_TRUE(popups(game).empty()) << "both were promoted today";

    // 86400 seconds are one day, after which both promotions are due again and the coin hunt has
    // the first turn.
    game.run("skip 86400");
    game.restart();
    EXPECT_EQ(popups(game), std::vector<std::string>{kHuntDialog});
}

TEST(HomePopupsTest, APromotionStoredAheadOfTheClockIsNotShown) {
    Game game = Game::atHome({.promotions = true});
    // Has to be stored before finishFirstPicture, whose restart reads it. A time one day ahead
    // counts as not due, and the turn passes to the daily promotion.
    Settings::setTime(Settings::kEventTaskLastPromotedTime, engine::Clock::shared().now() + 86400);
    finishFirstPicture(game);
    EXPECT_EQ(popups(game), std::vector<std::string>{kDailyDialog});
}

TEST(HomePopupsTest, TheDailyPromotionWaitsForTheReturnFromAClassicPicture) {
    Game game = Game::atHome({.promotions = true});
    finishFirstPicture(game);
    // Uses up the coin hunt's turn, which leaves the daily promotion as the only one due for the
    // rest of the test.
    closeWith(game, "Later", kHuntDialog);

    // Built again from its state, but with no picture left behind.
    auto* home = dynamic_cast<HomeScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(home, nullptr);
    engine::Director::shared().replaceScene(home->getState()->restore());
    game.wait(1s);
    EXPECT_TRUE(popups(game).empty());

    // Opening a picture and coming back by its home button is what the rebuilt scene above lacked.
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
    // The default of -1 tells a key that was never written from any value that the button could
    // have stored.
    EXPECT_EQ(engine::Preferences::shared().intFor("skip_update", -1), 1);

    // The offer is still set in the driver, so only the stored choice can keep the dialog away.
    game.restart();
    EXPECT_FALSE(game.sees(kUpdateDialog));
}

TEST(HomePopupsTest, TheUpdateButtonOpensTheStoreAndStays) {
    Game game = Game::atHome({.updateOffer = sampleOffer()});
    game.tap("Update");
    game.wait(0.5s);
    EXPECT_TRUE(game.sees(kUpdateDialog));
    bool opened = false;
    for (const json& call : game.calls()) {
        // The key "java" falls back to "" for other kinds of call, and && keeps "args" from being
        // read unless the call is openLink.
        opened = opened || (call.value("java", "") == "openLink" &&
                            call["args"][0].get<std::string>().starts_with("market://"));
    }
    EXPECT_TRUE(opened);
}

TEST(HomePopupsTest, AnOfferThatComesLateOpensOnTheScreenThatIsUpAndClosesThere) {
    // The answer to the check is held back, so home comes up without the dialog and can be left
    // before the offer arrives.
    Game game = Game::atHome({.updateOffer = sampleOffer(), .holdUpdateCheck = true});
    EXPECT_FALSE(game.sees(kUpdateDialog));
    game.play(0);

    // The home screen that asked for it is gone.
    game.releaseUpdateCheck();
    game.waitFor(kUpdateDialog);
    closeWith(game, "Later", kUpdateDialog);
    // A find after the closing proves that the dialog has left nothing behind that would catch
    // touches on the picture.
    game.findItems(1);
    EXPECT_EQ(game.finds(), 1);
}

/// The lowest edge of the last node that the driver finds, in design points.
float bottomOf(Game& game, const std::string& what) {
    // A box is x, y, width, height with y growing upwards, so element 1 is the lower edge.
    return game.run("find " + what)["nodes"].back()["box"][1].get<float>();
}

float topOf(Game& game, const std::string& what) {
    const json box = game.run("find " + what)["nodes"].back()["box"];
    return box[1].get<float>() + box[3].get<float>();
}

/// How many lines the description of a start dialog takes, from its height against that of the same text
/// unwrapped; 0 when it has none.
float linesOfDescription(qelvar::DialogBase& dialog) {
    auto* description = findNode<engine::RichText>(&dialog);
    if (!description) return 0;
    const float wrapped = description->contentSize().height;
    // A zero size takes the wrapping off for good, so the dialog is no use for layout checks
    // afterwards. A wrapped height of 90 against 30 gives 3 lines.
    description->setContentSize({0, 0});
    return wrapped / description->contentSize().height;
}

TEST(HomePopupsTest, InEveryLanguageThePromotionsTakeThreeLinesAtMostAndLaterStaysAboveTheTabBar) {
    // The underline, along the label's lower edge, is seen apart from the bar's, as in every language.
    constexpr float kLaterClearance = 2;
    Game game = Game::atHome();
    const float tabBarTop = topOf(game, "tab_bar");
    auto hunt = engine::makeRef<EventTaskPuzzleData>();
    hunt->setEventTask(EventTaskManager::shared().tasks.front().get());
    // Pins the number of languages, so that the loop cannot pass by running over a shortened list.
    ASSERT_EQ(qelvar::getSupportedLangs().size(), 25u);
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        qelvar::setLang(language);
        SCOPED_TRACE(qelvar::getLanguageCode());
        for (const bool daily : {true, false}) {
            SCOPED_TRACE(daily ? "daily" : "coin hunt");
            // Built after setLang, so that its texts come in the language under test. The cast
            // gives both branches one pointer type.
            qelvar::DialogBase* dialog =
                daily ? static_cast<qelvar::DialogBase*>(qelvar::show<DailyTaskStartDialog>())
                      : qelvar::show<EventTaskStartDialog>(EventTaskStartDialog::HomePopup, hunt.get());
            ASSERT_TRUE(dialog);
            game.wait(0.1s);
            // Measured before linesOfDescription, which changes the layout.
            EXPECT_GE(bottomOf(game, qelvar::L_STR("Later")), tabBarTop + kLaterClearance);
            const float lines = linesOfDescription(*dialog);
            EXPECT_GT(lines, 0);
            // Heights need not be exact multiples of a line: 3.5 lets three lines pass and stops
            // four.
            EXPECT_LT(lines, 3.5f);
            dialog->dismiss();
            // The old dialog has to be gone before the next opens, since its "Later" could
            // otherwise be the one measured.
            game.wait(0.5s);
        }
    }
}

}  // namespace
}  // namespace tests
