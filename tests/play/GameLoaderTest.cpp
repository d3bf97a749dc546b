#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "engine/render/ColorLayer.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/SceneStack.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"
#include "tests/support/Levels.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using namespace engine;
using qelvar::SceneStack;

// The divisor has to be a floating-point number: whole seconds divided by 60 would give zero, and
// no wait would move on.
constexpr Seconds kFrame = 1s / 60.0;
// Compared exactly with sampled pixels, so it has to be a colour that the clouds and the next game
// do not show.
constexpr Color kOldScreen{255, 0, 255};

Puzzle* firstPuzzle() {
    return PuzzleStore::shared().getFirstPuzzle();
}

// Its resource lies on the network, so loading it without a connection has to fail.
Puzzle* puzzleToDownload() {
    auto* puzzle = makeAuto<Puzzle>();
    puzzle->id = 9999;
    puzzle->resource = "https://files.example/9999.zip";
    return puzzle;
}

/// Any screen from which games are started.
struct Menu : qelvar::StatefulScene {
    // The state builds a fresh menu when it is taken off the stack, which is how the loader can
    // lead back to it.
    qelvar::SceneState* getState() override { return qelvar::makeState<Menu>(); }
};

void putOnlyMenuOnBackStack() {
    SceneStack::globalStack.popToRoot();
    SceneStack::globalStack.push(qelvar::makeState<Menu>());
}

// Replaces the running screen without putting the menu on the stack, which is left empty. A game
// started from here therefore has to add the menu itself. The short wait lets the replacement
// happen.
void goToMenu(Game& game) {
    SceneStack::globalStack.popToRoot();
    Director::shared().replaceScene(makeAuto<Menu>());
    game.wait(0.1s);
}

bool isOnMenu() {
    return dynamic_cast<Menu*>(Director::shared().runningScene());
}

/// Empties the stack.
int countBackStack() {
    int count = 0;
    while (SceneStack::globalStack.pop()) ++count;
    return count;
}

/// How much of the screen, from 0 to 1, has this colour.
float shareOf(Color color, const Image& shot) {
    // Samples 40 by 40 points, so one point weighs 1/1600. A share below 0.01 thus means at most
    // 15 points.
    constexpr int kSteps = 40;
    // 39 steps lead from the first sample to the last, which ends 2 short of the far edges. Sample
    // 41 is in column 1 of row 1.
    const Vec2 step = (qelvar::visibleSize().toVec2() - 2.0f) / float{kSteps - 1};
    int count = 0;
    for (int i = 0; i < kSteps * kSteps; ++i)
        count += colorAt(shot, step * Vec2(i % kSteps, i / kSteps)) == color;
    return static_cast<float>(count) / (kSteps * kSteps);
}

struct CurtainTest : testing::TestWithParam<Size> {};

TEST_P(CurtainTest, BetweenTwoGamesNoFrameShowsTheOldOneOrNothing) {
    Game game = Game::inFirstPicture({.frame = GetParam()});
    putOnlyMenuOnBackStack();
    // Weak, so that the test can watch the old scene being freed without keeping it alive.
    const WeakPtr<Node> oldGame = &game.scene();
    // One below the dialogs' order, so the colour hides the game yet stays beneath the loader.
    game.scene().add<ColorLayer>(kOldScreen)->setZOrder(qelvar::kDialogZOrder - 1);
    const WeakPtr<Node> loader = qelvar::show<GameLoader>(firstPuzzle(), 0);
    game.wait(kFrame);
    EXPECT_GT(shareOf(kOldScreen, *screenshot()), 0.99f) << "the clouds start out of sight";

    // From here on the clouds must cover everything. Earlier frames still show the old screen by
    // right and are not checked.
    game.wait(0.7s);
    bool wasOnHoldingScene = false;
    // Runs frame by frame until the loader has been freed. The limit of 600 frames, ten seconds,
    // ends the test if that never happens.
    for (int frame = 0; loader.get(); ++frame, game.wait(kFrame)) {
        ASSERT_LT(frame, 600);
        const auto shot = screenshot();
        ASSERT_EQ(shareOf(kOldScreen, *shot), 0) << frame;
        ASSERT_LT(shareOf(kBlack, *shot), 0.01f) << frame;
        // Remembers whether the holding scene was seen in between, which shows that the old game
        // had really been replaced while the clouds were closed.
        wasOnHoldingScene |= Director::shared().runningScene()->name() == GameLoader::kHoldingSceneName;
    }
    EXPECT_TRUE(wasOnHoldingScene);
    game.waitForScreen("GameScene");
    EXPECT_EQ(oldGame.get(), nullptr);
    // Still the menu alone: the game that was left must not have been added to the stack.
    EXPECT_EQ(countBackStack(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CurtainTest,
                         testing::Values(Size{375, 667}, Size{270, 600}, Size{384, 512}));

TEST(GameLoaderTest, ADoubleTapStartsOneGameAndOnlyItsFirstResultCounts) {
    Game game = Game::inFirstPicture();
    goToMenu(game);
    auto* button = qelvar::make<qelvar::FlatButton>(Director::shared().runningScene(), "common/ic_lens.png");
    button->setZOrder(100);
    button->setPosition({300, 600});
    int loaders = 0;
    int results = 0;
    GameLoader* loader = nullptr;
    button->setCallBack([&] {
        ++loaders;
        loader = qelvar::show<GameLoader>(firstPuzzle(), 0);
        loader->setOnLoadCallback([&] { ++results; });
    });
    game.tap(button->position());
    game.tap(button->position());
    // Stops the test here on failure, because the steps below need the one loader that the
    // callback stored.
    ASSERT_EQ(loaders, 1);

    // A result for another puzzle's id must be ignored.
    loader->onPuzzleLoaded(PuzzleLoadResult::Failed, firstPuzzle()->id + 1, nullptr);
    EXPECT_EQ(results, 0);
    game.waitFor("GameScene");
    // The new game is in, but the loader still lies over it, so the pointer is good for one more
    // call.
    ASSERT_TRUE(game.sees("GameLoader"));
    // The real load has reported by now. This second result must neither raise the count nor bring
    // up the failure dialog.
    loader->onPuzzleLoaded(PuzzleLoadResult::Failed, firstPuzzle()->id, nullptr);
    EXPECT_EQ(results, 1);

    game.waitForScreen("GameScene");
    EXPECT_FALSE(game.sees("NoInternetDialog"));
    EXPECT_EQ(countBackStack(), 1);
}

TEST(GameLoaderTest, AFailedLoadIsExplainedOnTheMenuFromWhichThePlayerSetOut) {
    Game game = Game::inFirstPicture({.offline = true});
    putOnlyMenuOnBackStack();
    // The first round fails over a running game, with the menu taken off the stack; the second
    // starts on that menu with nothing below. Both must end on the menu with an empty stack.
    for (const char* origin : {"from a game", "from the menu"}) {
        SCOPED_TRACE(origin);
        qelvar::show<GameLoader>(puzzleToDownload(), 0);
        game.waitFor("NoInternetDialog");
        game.wait(0.6s);
        EXPECT_TRUE(isOnMenu());
        EXPECT_FALSE(game.sees("GameLoader"));
        game.tap("btn_ok");
        game.waitUntilGone("NoInternetDialog");
        EXPECT_EQ(countBackStack(), 0);
    }
}

TEST(GameLoaderTest, ALevelWithNothingToFindIsNotOpened) {
    Game game = Game::inFirstPicture();
    goToMenu(game);
    TinyLevel content;
    // Takes out the entry that holds the items, which leaves a level that loads but has nothing to
    // find.
    content.data.erase("t");
    const auto level = makeRef<PuzzleData>();
    level->load(content.write(game.dataFolder() + "level.zip"));
    level->puzzle = firstPuzzle();
    // Handed over as a successful download under the id the loader waits for, so what turns it
    // down is its content and not its result.
    qelvar::show<GameLoader>(firstPuzzle(), 0)
        ->onPuzzleLoaded(PuzzleLoadResult::Downloaded, level->getId(), level);

    game.waitFor("NoInternetDialog");
    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(countBackStack(), 0);
}

// The loader takes a challenge's record in place of a round number, and that choice alone decides
// the scene and the mode.
TEST(GameLoaderTest, AChallengeIsPlayedOnItsPictureByItsRecord) {
    Game game = Game::inFirstPicture();
    goToMenu(game);
    const auto challenge = makeRef<ChallengePuzzleData>();
    challenge->countdown = 45;
    challenge->border = {0, 0, 600, 400};
    qelvar::show<GameLoader>(firstPuzzle(), challenge.get());

    game.waitForScreen("ChallengeGameScene");
    const GameData* data = game.scene().getGameData();
    EXPECT_EQ(data->mode, GameMode::Challenge);
    EXPECT_EQ(data->challengeData, challenge);
    EXPECT_EQ(data->getPuzzleId(), firstPuzzle()->id);
    EXPECT_EQ(data->countDown, 45);
}

TEST(GameLoaderTest, AFullDiskOnTheVeryFirstStartLeavesTheSplashScreen) {
    // Uses the driver directly, as `Game` would wait until the first screen is past and the loader
    // on the splash screen gone.
    Driver driver{{}};
    driver.run("wait 1.2");
    auto* loader = qelvar::findChildById<GameLoader>(Director::shared().runningScene(), "game_loader");
    ASSERT_TRUE(loader);
    // The fallback is true, so false proves that the first use has already been noted when the
    // load fails.
    EXPECT_FALSE(Settings::getBool(Settings::kFirstUse, true));
    // Gives the loader a screen to go back to, since nothing lies below the splash screen.
    putOnlyMenuOnBackStack();
    loader->onPuzzleLoaded(PuzzleLoadResult::StorageFull, firstPuzzle()->id, nullptr);

    driver.run("wait 1");
    EXPECT_TRUE(isOnMenu());
    EXPECT_EQ(driver.run("find StorageFullDialog")["nodes"].size(), 1u);
    EXPECT_THAT(driver.run("calls").dump(), testing::HasSubstr("Storage_full_show"));
    driver.run("tap btn_ok");
    EXPECT_THAT(driver.run("find StorageFullDialog")["nodes"], testing::IsEmpty());
}

}  // namespace
}  // namespace tests
