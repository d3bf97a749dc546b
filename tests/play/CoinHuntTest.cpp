/*
 * Plays the coin hunt from its tab to its payout, and checks the looks of its card and its
 * dialogs. The played hunts are opened as a player with one win, started, and then ended in one of
 * three ways: the time runs out, the player quits, or the last coin is found. Coins found are paid
 * through a box with a claim button, while a hunt without coins goes straight home. Either way the
 * manager then counts the hunt as closed until midnight. Expected sums are read from the game's
 * data before the claim.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Classes/challenge/ChallengeFailDialog.h"
#include "Classes/coinhunt/EventTaskDoneDialog.h"
#include "Classes/coinhunt/EventTaskStartDialog.h"
#include "Classes/game/GameLoader.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Strings.h"
#include "framework/util/Dates.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"
#include "tests/play/TextSizes.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

// Looked up anew at each call, since a test also asks for it after a restart. There must be at
// least one task, as `front` of an empty list is undefined.
EventTaskPuzzle& coinRush() {
    return *EventTaskManager::shared().tasks.front();
}

/// As a player who has won the first picture.
void openCoinHuntTab(Game& game) {
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    AccountStore::shared().notifyChanged();
    game.wait(0.1s);
    game.tap("btn_event");
    game.waitFor("EventTaskListView");
}

void startHunt(Game& game) {
    game.tap("Play");
    game.waitForScreen("EventTaskGameScene");
    game.waitFor("EventTaskStartDialog");
    game.tap("btn_start");
    game.waitUntilGone("EventTaskStartDialog");
}

/// The advertisements that the game asked for, by unit name.
int adsShown(Game& game, const std::string& unit) {
    // The unit's name is sought anywhere in the arguments' text, so a longer name that contains it
    // counts too. Requests are counted whether the advertisement was watched or failed.
    int count = 0;
    for (const nlohmann::json& call : game.calls())
        count += call.value("java", "") == "showAd" && call["args"].dump().find(unit) != std::string::npos;
    return count;
}

// Plays out the time that is left and a little more, instead of moving the clock: with a countdown
// of 90 seconds and 20 gone it waits 71.5.
void waitForTimeOut(Game& game) {
    game.wait(Seconds(game.data().countDown - game.data().elapsed + 1.5));
    game.waitFor("btn_revive");
}

TEST(CoinHuntTest, AHuntIsPaidWhatItsCoinsAreWorthAndStaysClosedUntilTheNextMidnight) {
    Game game = Game::atHome();
    // Late in the evening, so that the hunt opens again while the player waits.
    const std::time_t now = engine::Clock::shared().now();
    // Goes to 150 seconds before the next local midnight. From 10:00 that is 86400 - 36000 - 150 =
    // 50250 seconds, which leads to 23:57:30. The hunt has to end before midnight with more than
    // two seconds to spare, or the checks for a closed hunt below would find it open again.
    game.run("skip " + std::to_string(qelvar::localMidnight(now) + qelvar::kSecondsPerDay - now - 150));
    openCoinHuntTab(game);
    EXPECT_TRUE(game.sees("COMING SOON"));
    startHunt(game);

    game.findItems(4);
    game.wait(1.5s);
    const int worth = game.data().getTotalFoundValue();
    // A coin can be worth more than one, so four finds give at least four.
    EXPECT_GE(worth, 4);
    EXPECT_TRUE(game.sees("x" + std::to_string(worth)));

    waitForTimeOut(game);
    const int coins = game.wallet().coins;
    game.tap("btn_cancel");
    game.waitFor("Claim");
    EXPECT_TRUE(game.sees("x" + std::to_string(worth)));
    game.tap("Claim");
    game.waitForScreen("HomeScene");
    EXPECT_EQ(game.wallet().coins, coins + worth);

    // Closed for the rest of the day, also to a program started afresh, and open from midnight on.
    EXPECT_FALSE(EventTaskManager::shared().isOpened(&coinRush()));
    game.restart();
    game.waitForScreen("HomeScene");
    game.tap("btn_event");
    game.waitFor("Start in:");
    EXPECT_FALSE(game.sees("Play"));
    const int left = EventTaskManager::shared().getNextOpenTimeInSeconds(&coinRush());
    ASSERT_GT(left, 2);
    // Stops two seconds before the opening time and then passes it by two, so the tab is seen
    // closed and then opened by the clock alone, without being tapped again.
    game.wait(Seconds(left - 2));
    EXPECT_FALSE(game.sees("Play"));
    game.wait(4s);
    EXPECT_TRUE(game.sees("Play"));
    EXPECT_FALSE(game.sees("Start in:"));
    EXPECT_TRUE(EventTaskManager::shared().isOpened(&coinRush()));
}

/// The box of the first visible node of this class, name or text, in design points.
engine::Rect boxOf(Game& game, const std::string& what) {
    const nlohmann::json nodes = game.run("find " + what)["nodes"];
    if (nodes.empty()) throw std::runtime_error("no " + what);
    const nlohmann::json& box = nodes.front()["box"];
    return {box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
}

TEST(CoinHuntTest, AClosedHuntShowsItsTimeCentredBesideItsClockEvenInALanguageThatSpellsItOut) {
    GameStart start;
    start.language = "de";
    Game game = Game::atHome(start);
    // Closes the hunt for the day without playing it, before the tab is opened.
    EventTaskManager::shared().setFinished(&coinRush());
    openCoinHuntTab(game);
    game.waitFor("count_down");
    const engine::Vec2 cell = boxOf(game, "EventTaskCell").origin();

    // The skeleton is drawn about its place, as large as it says it is.
    const auto* clock =
        qelvar::findChildById<qelvar::SpineAnimation>(engine::Director::shared().activeScene(), "clock");
    ASSERT_TRUE(clock);
    // The clock's origin is its middle, so half the drawn size leads to its lower left corner.
    // Taking off the cell's origin gives a place inside the cell, which stays the same wherever
    // the list puts the cell.
    const engine::Vec2 drawn = (clock->skeleton()->data()->size() * clock->scale().x).toVec2();
    const engine::Vec2 corner = clock->toWorld({0, 0}) - drawn / 2.0f - cell;
    EXPECT_NEAR(corner.x, 410, 0.01);
    EXPECT_NEAR(corner.y, 120, 0.01);

    const engine::Rect time = boxOf(game, "count_down");
    EXPECT_NEAR(time.center().x - cell.x, 495, 0.01);
    EXPECT_NEAR(time.center().y - cell.y, 115, 0.01);
    // The text must begin right of the clock. With a clock 40 points wide, ending at 450, a text
    // centred on 495 could be 90 wide before it touched.
    EXPECT_GE(time.x - cell.x, corner.x + drawn.x);
    EXPECT_LE(time.maxX(), boxOf(game, "EventTaskCell").maxX());
}

/// The box of the first visible node, depth first, that shows this image.
std::optional<engine::Rect> boxOfImage(const nlohmann::json& node, const std::string& image) {
    // An invisible node ends the search of its whole branch, so an image under a hidden parent
    // does not count.
    if (!node.value("visible", false)) return std::nullopt;
    if (node.value("image", "") == image) {
        const nlohmann::json& box = node["box"];
        return engine::Rect{box[0].get<float>(), box[1].get<float>(), box[2].get<float>(),
                            box[3].get<float>()};
    }
    for (const nlohmann::json& child : node["children"]) {
        if (auto box = boxOfImage(child, image)) return box;
    }
    return std::nullopt;
}

TEST(CoinHuntTest, TheCardThatPromisesMoreHuntsHasCloudsUpToItsRightEdge) {
    Game game = Game::atHome();
    openCoinHuntTab(game);
    game.wait(0.5s);
    const std::optional<engine::Rect> card = boxOfImage(game.run("tree")["tree"], "list/img_coming_big.png");
    ASSERT_TRUE(card);
    // Inside the card's window, just left of its rounded bottom right corner: the front row of clouds,
    // nearly white, and not the sky through the faint row behind it.
    const engine::Vec2 corner{card->x + card->width * (657.0f / 696), card->y + card->height * (32.0f / 298)};
    // Both fractions are measured on a card of 696 by 298, so the spot follows the card's scale: a
    // card drawn 348 by 149 is sampled 328.5 from its left and 16 from its bottom.
    const engine::Color color = colorAt(corner);
    EXPECT_GT(color.r, 200) << "red " << int(color.r);
}

TEST(CoinHuntTest, AnAdvertisementBuysThirtySecondsOnceAndAFailedOneLetsThePlayerTryAgain) {
    Game game = Game::atHome();
    openCoinHuntTab(game);
    startHunt(game);
    waitForTimeOut(game);

    // With the advertisement failing, the offer has to stay open and the revive unspent.
    game.run("ads fail");
    game.tap("btn_revive");
    game.wait(2s);
    EXPECT_TRUE(game.sees("btn_revive"));
    EXPECT_EQ(game.data().reviveCount, 0);

    game.run("ads watch");
    // Two taps in a row: the second must neither ask for another advertisement nor revive again.
    // The two requests counted below are the failed one and this one.
    game.tap("btn_revive");
    game.tap("btn_revive");
    game.waitUntilGone("btn_revive");
    EXPECT_EQ(game.data().reviveCount, 1);
    EXPECT_EQ(adsShown(game, "coinRush_revive"), 2);
    EXPECT_TRUE(EventTaskManager::shared().isOpened(&coinRush()));
    const float elapsed = game.data().elapsed;
    game.wait(5s);
    EXPECT_GT(game.data().elapsed, elapsed);
    EXPECT_FALSE(game.data().isTimeout());
}

// The challenge's offer has the same look, and is held to it here too.
TEST(CoinHuntTest, InEveryLanguageBothOffersOfMoreTimeGiveTheirReviveTextTheButtonsRoomClearOfItsEnds) {
    Game game = Game::atHome();
    // As the hunt's own screen has it.
    engine::SpriteFrameCache::shared().addSheetFile("res/event_task.plist");
    SizeAgainstEnglish sizes;
    inEveryLanguage([&] {
        for (const bool hunt : {true, false}) {
            SCOPED_TRACE(hunt ? "coin hunt" : "challenge");
            qelvar::DialogBase* offer =
                hunt ? static_cast<qelvar::DialogBase*>(
                           qelvar::show<EventTaskDoneDialog>(0, EventTaskDoneDialog::TimeOut))
                     : qelvar::show<ChallengeFailDialog>();
            ASSERT_TRUE(offer);
            game.wait(1s);
            auto* revive = qelvar::findChildById<qelvar::FlatButton>(offer, hunt ? "btn_revive" : "btn_ad");
            ASSERT_TRUE(revive && revive->label());
            // Each offer's text is compared with the same offer in English, so the two are kept
            // under separate names.
            sizes.check(hunt ? "coin hunt" : "challenge", *revive->label());
            EXPECT_GE(labelClearanceOfEnds(*revive), kButtonEndRadius) << revive->label()->text();
            // The next offer opens on the same screen, so this one has to be gone first.
            offer->dismiss();
            game.wait(0.5s);
        }
    });
}

TEST(CoinHuntTest, AHuntIntroducedOnTheHomeScreenStartsAtOnceAndTheIntroductionReportsTheChoice) {
    Game game = Game::atHome();
    openCoinHuntTab(game);
    // The introduction is shown twice and each way out is taken once, which is what the counts of
    // 2, 1 and 1 below rest on.
    for (const bool later : {true, false}) {
        auto hunt = engine::makeRef<EventTaskPuzzleData>();
        hunt->setEventTask(&coinRush());
        int result = -1;
        qelvar::show<EventTaskStartDialog>(EventTaskStartDialog::HomePopup, hunt.get())
            ->setCallback([&result](int code) { result = code; });
        game.waitFor("btn_start");
        game.tap(later ? qelvar::L_STR("Later") : std::string("btn_start"));
        game.waitUntilGone("EventTaskStartDialog");
        EXPECT_EQ(result, later ? EventTaskStartDialog::Later : EventTaskStartDialog::Start);
    }
    EXPECT_EQ(game.events("coinRush_popup_show").size(), 2u);
    EXPECT_EQ(game.events("coinRush_popup_later").size(), 1u);
    EXPECT_EQ(game.events("coinRush_popup_start").size(), 1u);

    auto hunt = engine::makeRef<EventTaskPuzzleData>();
    hunt->setEventTask(&coinRush());
    // Says that the player has already agreed in the introduction, so the game screen skips its
    // own start dialog and the clock runs at once.
    hunt->startDialogShown = true;
    // Taken before the loader starts, so that the saved promotion time can be held between this
    // moment and the present one.
    const std::time_t before = engine::Clock::shared().now();
    qelvar::show<GameLoader>(PuzzleStore::shared().getFirstPuzzle(), hunt.get());
    game.waitForScreen("EventTaskGameScene");
    game.wait(2s);
    EXPECT_FALSE(game.sees("EventTaskStartDialog"));
    EXPECT_GT(game.data().elapsed, 0);
    EXPECT_TRUE(game.events("coinRush_start").empty());
    const std::time_t promoted = Settings::getTime(Settings::kEventTaskLastPromotedTime);
    EXPECT_GE(promoted, before);
    EXPECT_LE(promoted, engine::Clock::shared().now());
}

TEST(CoinHuntTest, GivingUpOrQuittingWithNoCoinsGoesStraightHomeAndEndsTheDaysHunt) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "gave up");
        // A fresh game for each way out, since the first one has closed the hunt for the day.
        Game game = Game::atHome();
        openCoinHuntTab(game);
        const int coins = game.wallet().coins;
        startHunt(game);
        if (quit) {
            game.pressBack();
            game.waitFor("btn_yes");
            game.tap("btn_yes");
        } else {
            waitForTimeOut(game);
            game.tap("btn_cancel");
        }
        game.waitForScreen("HomeScene");
        EXPECT_FALSE(game.sees("Claim"));
        EXPECT_EQ(game.wallet().coins, coins);
        EXPECT_FALSE(EventTaskManager::shared().isOpened(&coinRush()));
    }
}

TEST(CoinHuntTest, QuittingWithCoinsPaysThemThroughTheBox) {
    Game game = Game::atHome();
    openCoinHuntTab(game);
    const int coins = game.wallet().coins;
    startHunt(game);
    game.findItems(2);
    const int worth = game.data().getTotalFoundValue();

    game.pressBack();
    game.waitFor("btn_yes");
    game.tap("btn_yes");
    game.waitFor("Claim");
    game.tap("Claim");
    game.waitForScreen("HomeScene");
    EXPECT_EQ(game.wallet().coins, coins + worth);
}

TEST(CoinHuntTest, FindingEveryCoinEndsTheHuntWithTheBox) {
    Game game = Game::atHome();
    openCoinHuntTab(game);
    const int coins = game.wallet().coins;
    startHunt(game);
    const int total = game.data().getTreasureTotalCount();
    game.findItems(total);
    // Finding the last coin ends the hunt with time left, so there is nothing to offer more of and
    // the box follows directly.
    EXPECT_FALSE(game.sees("btn_revive"));
    game.waitFor("Claim");
    const int worth = game.data().getTotalFoundValue();
    game.tap("Claim");
    game.waitForScreen("HomeScene");
    EXPECT_EQ(game.wallet().coins, coins + worth);
    EXPECT_FALSE(EventTaskManager::shared().isOpened(&coinRush()));
}

}  // namespace
}  // namespace tests
