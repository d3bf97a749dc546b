// The dialogs that pay for a win and for a full gift box, and the one that leads on afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/GameGiftRewardDialog.h"
#include "Classes/game/dialogs/NextWorldDialog.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AdManager.h"
#include "Classes/ui/SubFlatButton.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/SceneStack.h"
#include "tests/play/Game.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/RewardedAds.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using namespace testing;
using nlohmann::json;
using qelvar::show;

// Lets waits be given in frames, at 60 a second.
constexpr Seconds kFrame = 1s / 60.0;

// Starts in the first picture with an empty wallet by default, so that what the wallet holds
// afterwards is what a dialog has paid.
struct RewardDialogsTest : Test {
    explicit RewardDialogsTest(const GameStart& start = {.coins = 0, .hints = 0})
        : game(Game::inFirstPicture(start)) {}
    // Runs for each test of the fixture, and before the members are destroyed, so the game still
    // exists when the log is read.
    ~RewardDialogsTest() override { EXPECT_THAT(log.takeErrors(), IsEmpty()); }

    // For tests that run several cases in one game, where the last payment would otherwise add to
    // the next.
    static void emptyWallet() {
        UserData::shared().setCoin(0);
        UserData::shared().setHint(0);
    }

    template <class T = Node>
    T* node(const char* name) {
        return qelvar::findChildById<T>(&game.scene(), name);
    }

    /// What the advertisement's button promises.
    int coinsOffered() { return std::stoi(node<SubFlatButton>("btn_claim_ad")->label()->text()); }

    /// The cell of the sliding block that the marker's gem is seen under, from -3 to 3. Nothing when it is
    /// too near a border to tell.
    std::optional<int> markedCell() {
        // Matched exactly, so a blended pixel at the gem's edge does not count.
        constexpr Color kGem{255, 63, 113};
        const Vec2 middle = node("sliding_block")->toWorld({0, -71});
        const auto shot = screenshot();
        std::vector<float> gem;
        // Walks one row, 600 units wide, around a point 71 below the block's origin and keeps each
        // x where the gem's colour shows.
        for (float x = -300; x < 300; ++x) {
            if (colorAt(*shot, middle + Vec2(x, 0)) == kGem) gem.push_back(x);
        }
        // The middle between the first and last gem pixel, in cells of 80. Pixels from 150 to 166
        // give 158 / 80 = 1.975, which is cell 2. If no gem is seen, at(0) throws.
        const float cells = (gem.at(0) + gem.back()) / 2 / 80;
        // Cells meet at the halves: 1.48 lies 0.48 from 1 and gives nothing, while 1.46 still
        // counts as cell 1.
        if (std::abs(cells - std::round(cells)) > 0.47f) return std::nullopt;
        return std::lround(cells);
    }

    void dismissNextWorld() {
        // The dialog comes by itself some time after a payment, so without this wait the loop
        // could run before there is anything to dismiss.
        game.waitFor("NextWorldDialog");
        for (Node* child : game.scene().children()) {
            if (auto* dialog = dynamic_cast<NextWorldDialog*>(child)) dialog->dismiss();
        }
        game.waitUntilGone("NextWorldDialog");
    }

    /// The advertisement starts, but the game runs on and hears no more of it.
    void askForStalledAd() {
        // Has to come before the tap, so that no answer arrives by itself. The test then gives the
        // outcome by hand with watchRewardedAd, skipRewardedAd or failRewardedAd.
        game.run("ads silent");
        game.tap("btn_claim_ad");
        AdManager::shared().onRewardAdStarted();
    }

    // Declared before the game, so it is already capturing when the game starts and outlives it.
    LogCapture log;
    Game game;
};

TEST_F(RewardDialogsTest, EachRoundPaysItsRewardPlainlyOrMultipliedAndThenLeadsOn) {
    // The round picks the reward: 0 pays 10 coins, 1 a hint, 2 both. The advertisement doubles
    // rounds 1 and 2, so {10, 1} becomes {20, 2}, whatever factor the event names carry. The
    // multiplied round 0 depends on the marker and is tested further down.
    const struct {
        int round;
        const char* button;
        const char* event;
        Wallet paid;
    } cases[] = {{0, "btn_claim", "Ad_rewarded_coin_click", {10, 0}},
                 {1, "btn_claim", "Ad_rewarded_hint_click", {0, 1}},
                 {2, "btn_claim", "Ad_rewarded_box_click", {10, 1}},
                 {1, "btn_claim_ad", "Ad_rewarded_hint_x3_click", {0, 2}},
                 {2, "btn_claim_ad", "Ad_rewarded_box_x3_click", {20, 2}}};
    for (const auto& [round, button, event, paid] : cases) {
        SCOPED_TRACE(event);
        emptyWallet();
        show<WinRewardDialog>(round, true, 0.0f);
        game.waitFor("btn_claim");
        // Both amounts are shown together only in the round that pays both.
        EXPECT_EQ(game.sees("x10") && game.sees("x1"), round == 2);
        game.tap(button);
        game.waitUntilGone("WinRewardDialog");
        EXPECT_EQ(game.wallet(), Wallet()) << "it is still on its way";
        // Payment falls between the two dialogs: nothing when the first has gone, everything once
        // this one is there.
        game.waitFor("NextWorldDialog");
        EXPECT_EQ(game.wallet(), paid);
        EXPECT_THAT(game.events(event), SizeIs(1));
        dismissNextWorld();
    }
}

TEST_F(RewardDialogsTest, AnExtraRoundsMedalFliesFromTheFooterAndAReplayHasNone) {
    const Vec2 middle = qelvar::visibleSize().center() + Vec2(0, 60);
    for (const auto& [round, medal] : {std::pair{0, "medal_explorer"}, {1, "medal_adventurer"}}) {
        // Round 0 gets its medal only with true as the second argument, as the end of this test
        // shows. Round 1 gets one with false, and it starts at the progress timer and not in the
        // middle.
        Node* dialog = show<WinRewardDialog>(round, round == 0, 0.0f);
        game.waitFor(medal);
        EXPECT_EQ(node(medal)->position(), round ? game.scene().getProgressTimerPosition() : middle);
        // Long enough for the medal to reach the middle from either starting point.
        game.wait(1.3s);
        EXPECT_LT(glm::distance(node(medal)->position(), middle), 0.01f);
        EXPECT_FALSE(TextureCache::shared().find("spine/medal/" + std::string(medal) + ".webp"));
        game.waitFor("btn_claim_ad");
        EXPECT_FALSE(game.sees(medal));
        // Removed without a claim, so nothing is paid and the wallet check at the end still
        // expects an empty wallet.
        dialog->removeFromParent();
    }

    show<WinRewardDialog>(0, false, 0.0f);
    game.wait(0.4s);
    EXPECT_FALSE(game.sees("medal_explorer"));
    // Tapped by position, at {40, 40} in the button's own space, because the button is in place
    // before it shows. The three seconds after it would let a wrongly started payment arrive.
    game.tap(node("btn_claim")->toWorld({40, 40}));
    game.wait(3s);
    EXPECT_EQ(game.wallet(), Wallet()) << "the button was not yet to be seen";
}

TEST_F(RewardDialogsTest, WhatTheMarkerPointsAtIsOfferedAndPaid) {
    for (const bool isGift : {false, true}) {
        SCOPED_TRACE(isGift);
        emptyWallet();
        // From the middle outwards.
        const std::vector offers = isGift ? std::vector{80, 64, 40, 16} : std::vector{150, 100, 50, 20};
        isGift ? show<GameGiftRewardDialog>(0) : show<WinRewardDialog>(0, false, 0.0f);
        // Until the confetti has fallen.
        game.wait(8s);

        std::set<int> seen;
        // 22 steps of 6 frames make 132 frames, or 2.2 seconds, in which the marker must have been
        // seen in all seven cells.
        for (int step = 0; step < 22; ++step, game.wait(6 * kFrame)) {
            if (const auto cell = markedCell()) {
                EXPECT_EQ(coinsOffered(), offers.at(std::abs(*cell))) << step;
                seen.insert(*cell);
            }
        }
        EXPECT_THAT(seen, SizeIs(7));

        while (markedCell() != 2) game.wait(kFrame);
        game.tap("btn_claim_ad");
        game.wait(4s);
        EXPECT_EQ(game.wallet().coins, offers[2]);
        // Only the win leads on to the next dialog.
        if (!isGift) dismissNextWorld();
    }
}

TEST_F(RewardDialogsTest, AFailedAdFreesTheButtonsAndAnotherUnitsAnswersDoNothing) {
    show<GameGiftRewardDialog>(3);
    game.waitFor("btn_claim");
    askForStalledAd();
    game.wait(0.5s);
    // The plain button is locked while the advertisement is pending, so this tap must do nothing.
    // Skipping the advertisement then frees it.
    game.tap("btn_claim");
    skipRewardedAd();

    game.wait(0.6s);
    // An advertisement of another unit, watched to its end, must not pay through this dialog.
    AdManager::shared().show(AdUnit::kCoinXN);
    watchRewardedAd();
    game.wait(2s);
    EXPECT_EQ(game.wallet(), Wallet());

    game.tap("btn_claim");
    game.wait(2s);
    EXPECT_EQ(game.wallet().coins, 12);
    // Each event is expected once, so the tap on the locked button must not have left a click
    // either.
    for (const char* event : {"Game_giftBox_show", "Ad_game_giftBox_click", "Game_giftBox_click"}) {
        EXPECT_THAT(game.events(event),
                    ElementsAre(ResultOf([](const json& all) { return all["type"]; }, 100)));
    }
}

TEST_F(RewardDialogsTest, ALateRewardPaysTheFactorOfTheTap) {
    show<WinRewardDialog>(0, false, 0.0f);
    game.waitFor("btn_claim");
    askForStalledAd();
    const int offered = coinsOffered();
    // The marker stands still for about five seconds after the tap: the offer is unchanged at 4.9
    // seconds and has moved on at 5.2.
    game.wait(4.9s);
    ASSERT_EQ(coinsOffered(), offered);
    game.wait(0.3s);
    ASSERT_NE(coinsOffered(), offered) << "the marker runs again";

    watchRewardedAd();
    // The late reward brings back the offer of the tap, although another one was showing a moment
    // ago.
    EXPECT_EQ(coinsOffered(), offered);
    game.waitFor("NextWorldDialog");
    EXPECT_EQ(game.wallet().coins, offered);
}

TEST_F(RewardDialogsTest, NoLateAnswerAddsToAPlainClaim) {
    std::vector<int> coinsAtResult;
    // Notes the wallet at the moment of the callback, which shows both that the coins are in by
    // then and that it is called only once.
    show<GameGiftRewardDialog>(1)->setCallback([&](int) { coinsAtResult.push_back(game.wallet().coins); });
    game.waitFor("btn_claim");
    askForStalledAd();
    // Past the five seconds after which the dialog stops waiting, so the plain button works again.
    game.wait(5.1s);
    game.tap("btn_claim");

    failRewardedAd();
    const int offered = coinsOffered();
    game.wait(0.3s);
    EXPECT_EQ(coinsOffered(), offered) << "the dialog stays locked while its coins fly";
    watchRewardedAd();
    game.wait(4s);
    EXPECT_EQ(game.wallet().coins, 9);
    EXPECT_THAT(coinsAtResult, ElementsAre(9));
    EXPECT_FALSE(game.sees("GameGiftRewardDialog"));
}

TEST(GiftReward, ABoxIsPaidOnceWhenTheProgramEndsWhileItsCoinsFly) {
    // The test does not show the dialog itself: with 29 already counted, the finds fill the box.
    Game game = Game::inFirstPicture({.coins = 0, .giftBoxCount = 29});
    game.findItems();
    game.waitFor("btn_claim");
    game.tap("btn_claim");
    game.wait(0.5s);
    // Ends the program while the coins are in flight. The payment, the next stage and the emptied
    // box must all have been stored by then, or the box would be lost or paid twice.
    game.restart();
    EXPECT_EQ(game.wallet().coins, 8);
    EXPECT_EQ(UserData::shared().getGameGiftBoxStage(), 1);
    EXPECT_EQ(UserData::shared().getGameGiftBoxArrived(), 0);
}

/// Offline, so that the server's catalogue does not replace the test's.
struct NextWorldTest : RewardDialogsTest {
    NextWorldTest() : RewardDialogsTest({.offline = true}) {}

    /// Restarts on a catalogue of so many copies of the first picture. The others have no package.
    void useCatalogue(int count) {
        const json first = qelvar::parseMsgPackFile("data/puzzles").at("puzzles").at(0);
        json puzzles(count, first);
        // Index 0 keeps the real id, the others become 9001, 9002 and so on, so that each can be
        // looked up by itself.
        for (int index = 1; index < count; ++index) puzzles[index]["id"] = 9000 + index;
        // Written before the restart, so that the store finds it when it loads again.
        Files::shared().write(PuzzleStore::getCacheFile(), qelvar::toMsgPack({{"puzzles", puzzles}}));
        game.restart();
        show<GameLoader>(PuzzleStore::shared().getFirstPuzzle(), 0);
        game.waitUntilGone("GameLoader");
    }
};

TEST_F(NextWorldTest, TheNextPictureStartsOnceAndOnlyFromAButtonThatIsSeen) {
    useCatalogue(3);
    // With 9001 finished and the index at 2, 9002 is the picture expected next.
    UserData::shared().setPuzzleFinished(PuzzleStore::shared().findPuzzleById(9001));
    UserData::shared().setPuzzleIndex(2);
    show<NextWorldDialog>(0.5f);
    const Vec2 button = node("btn_next")->toWorld({100, 60});
    // Tapped at once, before the dialog's text shows, the button must not start anything.
    game.tap(button);
    EXPECT_FALSE(game.sees("GameLoader"));

    game.waitFor("NEW WORLD");
    game.tap(button);
    game.wait(0.55s);
    // A second tap while the first is being acted on must not add another loader.
    game.tap(button);
    EXPECT_THAT(game.run("find GameLoader").at("nodes"), SizeIs(1));

    struct : PuzzleLoadListener {
        void onPuzzleLoaded(PuzzleLoadResult, int id, PuzzleData*) override { ids.push_back(id); }
        std::vector<int> ids;
    } loads;
    PuzzleStore::shared().addLoadListener(&loads);
    game.waitUntilGone("GameLoader");
    // The listener is a local object that the store knows by pointer, so it has to be taken off
    // before the test returns.
    PuzzleStore::shared().removeLoadListener(&loads);
    EXPECT_THAT(loads.ids, ElementsAre(9002));
}

TEST_F(NextWorldTest, WithNoNewPictureARoundIsOfferedAndAfterTheLastTheWayHome) {
    useCatalogue(1);
    const int id = game.data().getPuzzleId();
    // The only picture is already in play, so an extra round is offered: level 2 starts round 2.
    // At level 3 no round is left and the button leads home.
    UserData::shared().setPuzzleExtraLevel(id, 2);
    show<NextWorldDialog>();
    game.waitFor("MASTERMIND");
    game.tap("btn_next");
    game.waitUntilGone("GameLoader");
    EXPECT_EQ(game.data().round, 2);

    UserData::shared().setPuzzleExtraLevel(id, 3);
    qelvar::SceneStack::globalStack.popToRoot();
    show<NextWorldDialog>();
    game.waitFor("CONGRATULATIONS");
    game.tap("Home");
    game.waitForScreen("HomeScene");
}

}  // namespace
}  // namespace tests
