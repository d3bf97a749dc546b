#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "framework/nodes/Factories.h"
#include "tests/play/Game.h"
#include "tests/support/Themes.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using namespace engine;

constexpr int kTheme = 3;

Puzzle* firstPuzzle() {
    return PuzzleStore::shared().getFirstPuzzle();
}

/// A day of the task on the theme that the test has placed, at its first round.
RefPtr<DailyTaskPuzzleData> dayOn(const std::vector<int>& pictures) {
    // The theme's copy must be in the data folder before this runs, since the day is loaded from
    // it. A failed load is reported but does not stop the test, because `ASSERT` cannot be used in
    // a function that returns a value.
    auto day = makeRef<DailyTaskPuzzleData>();
    day->setPuzzleIds(pictures);
    EXPECT_TRUE(day->load(kTheme));
    day->loadTextures();
    return day;
}

std::vector<int> cachedPictureIds() {
    std::vector<int> ids;
    for (const Puzzle* puzzle : PuzzleStore::shared().getPuzzles()) ids.push_back(puzzle->id);
    return ids;
}

TEST(DailyRoundLoad, ARoundIsPlayedInItsWindowOnTheThemesObjects) {
    Game game = Game::atHome();
    placeThemeCopy(game.dataFolder(), kTheme, themePackage(12));
    const int picture = firstPuzzle()->id;
    const auto day = dayOn({picture, picture, picture, picture});
    qelvar::show<GameLoader>(firstPuzzle(), day.get());
    game.waitForScreen("DailyTaskGameScene");

    GameData& data = game.data();
    EXPECT_EQ(data.mode, GameMode::DailyTask);
    EXPECT_EQ(data.dailyTaskData.get(), day.get());
    EXPECT_EQ(data.getBorder(), day->window);
    ASSERT_FALSE(day->treasures.empty());
    EXPECT_LE(data.getTreasureTotalCount(), 5);
    EXPECT_GE(data.getTreasureTotalCount(), 1);
    for (const TreasureData* kind : day->treasures) {
        if (!kind->places.empty()) {
            EXPECT_TRUE(game.sees(kind->imageId)) << kind->imageId;
        }
    }
}

TEST(DailyRoundLoad, APictureThatCannotBeLoadedGivesWayToOneOnDisk) {
    Game game = Game::atHome({.offline = true});
    placeThemeCopy(game.dataFolder(), kTheme, themePackage(12));
    auto* missing = makeAuto<Puzzle>();
    // The picture cannot be fetched while the game is offline, so the loader has to turn to one
    // already on disk.
    missing->id = 9999;
    missing->resource = "https://files.example/9999.zip";
    const auto day = dayOn({9999, 9999, 9999, 9999});
    qelvar::show<GameLoader>(missing, day.get());
    game.waitForScreen("DailyTaskGameScene");
    EXPECT_NE(game.data().getPuzzleId(), 9999);
    EXPECT_EQ(game.data().dailyTaskData.get(), day.get());
    EXPECT_FALSE(game.sees("NoInternetDialog"));
}

TEST(DailyRoundLoad, AfterAFewFailedStandInsThePlayerIsToldAndGetsTheScreenBack) {
    Game game = Game::atHome();
    placeThemeCopy(game.dataFolder(), kTheme, themePackage(12));
    const auto day = dayOn({firstPuzzle()->id, 1, 1, 1});
    auto* loader = qelvar::show<GameLoader>(firstPuzzle(), day.get());
    int results = 0;
    loader->setOnLoadCallback([&] { ++results; });
    // Every picture fails, whichever the loader tries.
    for (int sweep = 0; sweep < 20; ++sweep) {
        for (const int id : cachedPictureIds()) loader->onPuzzleLoaded(PuzzleLoadResult::Failed, id, nullptr);
    }
    EXPECT_EQ(results, 4) << "the picture itself and three stand-ins";
    game.waitFor("NoInternetDialog");
    EXPECT_TRUE(game.sees("HomeScene"));
}

TEST(DailyRoundLoad, APictureWithNoPlaceForTheThemeIsNotOpened) {
    Game game = Game::atHome();
    placeThemeCopy(game.dataFolder(), kTheme, themePackage(12));
    const auto day = dayOn({firstPuzzle()->id, 1, 1, 1});
    auto level = makeRef<PuzzleData>();
    // A level with a size but no places for objects, handed in as if its download had succeeded.
    level->puzzle = firstPuzzle();
    level->width = 1000;
    level->height = 800;
    qelvar::show<GameLoader>(firstPuzzle(), day.get())
        ->onPuzzleLoaded(PuzzleLoadResult::Downloaded, level->getId(), level);
    game.waitFor("NoInternetDialog");
    EXPECT_TRUE(game.sees("HomeScene"));
}

}  // namespace
}  // namespace tests
