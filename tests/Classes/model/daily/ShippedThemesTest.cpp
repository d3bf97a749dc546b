// The daily rounds that the shipped themes make on the shipped pictures.

#include <filesystem>

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "desktop/host/BuildFolder.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;

namespace {

/// Those of every day of the calendar: the ordinary ones and the three festivals.
constexpr int kThemes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10001, 10002, 10003};
// Also the bound for indexing generateDetails below, so it must not exceed the number of entries
// there.
constexpr int kRounds = 4;
/// Different windows on each picture.
constexpr int kDraws = 5;

// Base classes are constructed in the order listed, so WithSilentJava is ready before AssetsTest
// and outlives it.
class ShippedThemesTest : protected WithSilentJava, public AssetsTest {};

TEST_F(ShippedThemesTest, EveryThemeMakesItsFourRoundsOnEveryShippedPicture) {
    // Those built into the app and those that the server offers.
    std::vector<RefPtr<PuzzleData>> levels;
    // Each package lies in a folder named after its picture's id. A folder name that does not
    // start with a number would make std::stoi throw and end the test.
    for (const auto& package :
         std::filesystem::recursive_directory_iterator(desktop::buildFolder() + "server/files/levels")) {
        if (package.path().extension() != ".zip") continue;
        auto level = makeRef<PuzzleData>();
        level->load(package.path().string());
        level->puzzle = makeRef<Puzzle>();
        level->puzzle->id = std::stoi(package.path().parent_path().filename().string());
        levels.push_back(level);
    }
    // Without this, a missing or wrongly built set of pictures would leave the loops below nothing
    // to check, and the test would pass.
    ASSERT_GE(levels.size(), 8u);

    for (const int theme : kThemes) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        ASSERT_TRUE(DailyTaskManager::isValidTheme(theme));
        auto day = makeRef<DailyTaskPuzzleData>();
        ASSERT_TRUE(day->load(theme));
        day->loadTextures();
        ASSERT_TRUE(day->spriteCache);
        for (const PuzzleData* level : levels) {
            SCOPED_TRACE(testing::Message() << "picture " << level->getId());
            // With eight pictures, the fourteen themes, five draws and four rounds come to 2240
            // generated puzzles.
            for (int draw = 0; draw < kDraws; ++draw) {
                // The day's own field is the loop counter. onDone is not called, so the rounds can
                // be drawn again and again.
                for (day->round = 0; day->round < kRounds; ++day->round) {
                    SCOPED_TRACE(testing::Message() << "round " << day->round);
                    ASSERT_TRUE(day->generatePuzzle(level));
                    const GenerateDetail& detail = day->generateDetails[static_cast<size_t>(day->round)];
                    // Kinds and objects are counted apart because a kind may be listed without a
                    // place.
                    EXPECT_GE(std::ssize(day->treasures), detail.min);
                    EXPECT_LE(std::ssize(day->treasures), detail.max);
                    int objects = 0;
                    for (const TreasureData* kind : day->treasures) {
                        EXPECT_TRUE(day->spriteCache->find(kind->imageId)) << kind->imageId;
                        EXPECT_TRUE(day->spriteCache->find("2x/" + kind->imageId)) << kind->imageId;
                        EXPECT_FALSE(kind->image->name.empty());
                        for (const TreasureItemData& place : kind->places) {
                            EXPECT_TRUE(day->window.contains(place.position));
                            ++objects;
                        }
                    }
                    // A real picture may have few places in a window, so the round's count is an
                    // upper limit and one object is enough.
                    EXPECT_GE(objects, 1);
                    EXPECT_LE(objects, detail.count);
                }
            }
        }
    }
}

}  // namespace
