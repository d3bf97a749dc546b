/*
 * Checks a coin hunt from three sides: when a finished task opens again, where its coins are
 * placed, and how a game played on it counts them. The timing tests drive the shared clock and the
 * shared task manager, which remembers a finish until its cache is cleared. The placement tests
 * build a bare picture, add frames and hiding places where needed, generate a hunt on it and
 * inspect the coins. Placement is random, so they repeat the generation and check bounds that must
 * hold in each run. The last test fills a hunt by hand, so that its total is known.
 */
#include <glm/geometric.hpp>

#include <ctime>
#include <set>

#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/coinhunt/EventTaskPuzzleData.h"
#include "Classes/model/coinhunt/EventTaskRect.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;

namespace {

// The z expected of a coin that lies in the open on top of the picture instead of at a hiding
// place.
constexpr int kTopZ = 10000;

std::time_t localTime(int year, int month, int day, int hour, int minute) {
    // The C library counts months from 0 and years from 1900. A negative tm_isdst lets mktime work
    // out whether daylight saving time is in force on that date.
    std::tm date{.tm_sec = 0,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900,
                 .tm_isdst = -1};
    return std::mktime(&date);
}

void setNow(std::time_t time) {
    // The clock is moved by a difference, not set, so the time asked for must not lie before the
    // current one.
    Clock::shared().advance(static_cast<double>(time - Clock::shared().now()));
}

class EventTaskTest : protected WithSilentJava, public EngineTest {
protected:
    static EventTaskManager& manager() { return EventTaskManager::shared(); }
    // Looked up on each call, so that no test holds a task pointer across a restart of the engine.
    // The list of tasks must not be empty.
    static EventTaskPuzzle* coinRush() { return manager().tasks.front(); }

    /// A hunt of the one task, placed on a picture of this size.
    static RefPtr<EventTaskPuzzleData> hunt(PuzzleData* picture) {
        auto hunt = makeRef<EventTaskPuzzleData>();
        // The task has to be known before the coins are generated from it.
        hunt->setEventTask(coinRush());
        hunt->generatePuzzle(picture);
        return hunt;
    }

    static RefPtr<PuzzleData> picture(float width, float height) {
        auto level = makeRef<PuzzleData>();
        level->width = width;
        level->height = height;
        // An empty puzzle: the picture has no hidden objects and no image items until a test adds
        // them.
        level->puzzle = makeRef<Puzzle>();
        return level;
    }

    /// Square frames of these sides.
    void addFrames(const std::map<std::string, int>& sides) {
        // All frames share the corner 0, 0 of one plain texture. Only their sizes matter to these
        // tests, not what they show.
        std::string frames;
        for (const auto& [name, side] : sides) {
            frames += "<key>" + name + "</key><dict>";
            frames += "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>";
            for (const char* key : {"width", "height"})
                frames += qelvar::formatText("<key>%s</key><integer>%d</integer>", key, side);
            frames += "</dict>";
        }
        // Kept in the fixture, because the frame cache is handed only a raw pointer to it.
        _texture = solidTexture(256, 256, kWhite);
        SpriteFrameCache::shared().addSheetText(
            "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>", _texture.get());
    }

    /// One kind of hidden object, "spot", every 100 points over the whole picture.
    static void hideEverywhere(PuzzleData& level, int z) {
        // On a picture of 2000 by 3000 this gives 20 columns and 30 rows, so 600 places, with x at
        // 50, 150 and so on up to 1950.
        auto kind = makeRef<TreasureData>();
        kind->imageId = "spot";
        for (float x = 50; x < level.width; x += 100)
            for (float y = 50; y < level.height; y += 100) kind->places.push_back({{x, y}, z, 0, 0});
        level.treasures.push_back(kind);
    }

    static int valueOf(const EventTaskPuzzleData& hunt, const TreasureData& kind) {
        return hunt.getItemValue(kind.imageId);
    }

    // The part of the window in which coins may lie, 50 in from each edge. A window of 1000 by
    // 1500 leaves a zone of 900 by 1400.
    static Rect zoneOf(const EventTaskPuzzleData& hunt) {
        const Rect& window = hunt.window;
        return {window.x + 50, window.y + 50, window.width - 100, window.height - 100};
    }

private:
    RefPtr<Texture> _texture;
};

// ---- When the hunt opens

TEST_F(EventTaskTest, AFinishedHuntOpensAtTheNextLocalMidnight) {
    struct Case {
        std::time_t finish;
        std::time_t opening;
    };
    // In order of time, since the clock only goes on.
    const Case cases[] = {
        {localTime(2026, 1, 31, 12, 0), localTime(2026, 2, 1, 0, 0)},
        {localTime(2026, 3, 10, 0, 1), localTime(2026, 3, 11, 0, 0)},
        {localTime(2026, 3, 11, 23, 59), localTime(2026, 3, 12, 0, 0)},
        {localTime(2026, 12, 31, 18, 30), localTime(2027, 1, 1, 0, 0)},
    };
    // A task that was never finished is open.
    EXPECT_TRUE(manager().isOpened(coinRush()));
    for (const Case& each : cases) {
        SCOPED_TRACE(std::asctime(std::localtime(&each.finish)));
        setNow(each.finish);
        manager().setFinished(coinRush());
        // The wait is counted from the clock's current time. A finish at 23:59 leaves 60 seconds,
        // one at 18:30 leaves 19800.
        EXPECT_EQ(manager().getNextOpenTimeInSeconds(coinRush()), each.opening - each.finish);
        EXPECT_EQ(manager().getOpenedEventTask(), nullptr);

        // The last second before midnight is still closed and midnight itself is open, which pins
        // the boundary to the second.
        setNow(each.opening - 1);
        EXPECT_EQ(manager().getNextOpenTimeInSeconds(coinRush()), 1);
        setNow(each.opening);
        EXPECT_TRUE(manager().isOpened(coinRush()));
        EXPECT_EQ(manager().getOpenedEventTask(), coinRush());
    }
}

TEST_F(EventTaskTest, TheLastFinishIsKeptInTheDatabaseAndForgottenWithTheAccount) {
    manager().setFinished(coinRush());
    // The restart drops what the manager holds in memory, so the finish can only come from the
    // database.
    restartEngine();
    EXPECT_FALSE(manager().isOpened(coinRush()));

    // What was read once is remembered until the cache is cleared.
    DbHelper::shared().clearData();
    EXPECT_FALSE(manager().isOpened(coinRush()));
    manager().clearCache();
    EXPECT_TRUE(manager().isOpened(coinRush()));

    manager().setFinished(coinRush());
    // No clearCache() follows here, so deleting the account has to clear the remembered finish as
    // well as the stored one.
    DeleteAccountHelper::deleteAccountData();
    EXPECT_TRUE(manager().isOpened(coinRush()));
}

// ---- Where coins hide

TEST(EventTaskRectTest, ACoverHidesASpotThatShowsMoreThanTheMarginOnSomeSide) {
    // The cover spans 50 to 150 both ways at z 5. A spot starting at x 24 shows 26 on the left,
    // more than the margin of 25, and is hidden; one starting at 25 shows exactly 25 and is not. A
    // spot with the cover's own z counts as under it, one with a higher z does not, and a spot
    // that does not overlap it is never hidden.
    const EventTaskRect cover{{100, 100}, {100, 100}, 5};
    struct Case {
        const char* what;
        int spotZ;
        Rect spot;
        bool stacked;
    };
    const Case cases[] = {
        {"just as large, at the same place", 5, {50, 50, 100, 100}, false},
        {"showing 26 on its left", 5, {24, 50, 100, 100}, true},
        {"showing 25 on its left", 5, {25, 50, 100, 100}, false},
        {"showing 30 below", 5, {50, 20, 100, 100}, true},
        {"showing 30 on its right", 5, {80, 50, 100, 100}, true},
        {"showing 30 above", 5, {50, 80, 100, 100}, true},
        {"above the cover", 6, {24, 50, 100, 100}, false},
        {"beside the cover", 5, {200, 50, 100, 100}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(cover.isStacked(each.spotZ, each.spot, 25), each.stacked) << each.what;
}

TEST_F(EventTaskTest, ACoinRushHasCoinsOfFourValuesInARandomQuarterOfThePicture) {
    const RefPtr<PuzzleData> level = picture(2000, 3000);
    for (int run = 0; run < 20; ++run) {
        const RefPtr<EventTaskPuzzleData> coins = hunt(level);
        EXPECT_EQ(coins->window.size(), (Size{1000, 1500}));
        // The window is half the picture each way, so an origin below 1000 and 1500 keeps it
        // inside the picture.
        EXPECT_GE(coins->window.x, 0);
        EXPECT_LT(coins->window.x, 1000);
        EXPECT_GE(coins->window.y, 0);
        EXPECT_LT(coins->window.y, 1500);
        EXPECT_EQ(coins->getStartPoint(), coins->window.center());

        std::map<int, int> perValue;
        std::vector<int> ids;
        for (const TreasureData* kind : coins->coins) {
            // Stops the test on a null image, since the next line reads through it.
            ASSERT_TRUE(kind->image);
            EXPECT_EQ(kind->image->id, kind->imageId);
            for (const TreasureItemData& place : kind->places) {
                perValue[valueOf(*coins, *kind)]++;
                ids.push_back(place.id);
                // With no frames there is nothing to hide under, so every coin lies on top.
                EXPECT_EQ(place.z, kTopZ);
                EXPECT_TRUE(zoneOf(*coins).contains(place.position));
            }
        }
        // Reading a value that did not occur adds it with a count of 0, so a hunt without a coin
        // of 10 passes. The big coins number 2 to 6. With at most 71 small ones that makes no more
        // than 77, the number of cells in the 7 by 11 grid of the next test.
        EXPECT_LE(perValue[10], 1);
        EXPECT_THAT(perValue[5], testing::AllOf(testing::Ge(1), testing::Le(2)));
        EXPECT_THAT(perValue[3], testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(perValue[1], testing::AllOf(testing::Ge(61), testing::Le(71)));
        // Ids run from 1 without a gap through all kinds, in the order in which the hunt lists
        // them.
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int>(i) + 1);
    }
}

TEST_F(EventTaskTest, BigCoinsKeepTheirGridCellsToThemselves) {
    const RefPtr<PuzzleData> level = picture(2000, 3000);
    for (int run = 0; run < 20; ++run) {
        const RefPtr<EventTaskPuzzleData> coins = hunt(level);
        const Rect zone = zoneOf(*coins);
        // Numbers the cells row by row. Cells are about 128.6 by 127.3, so a point 200 right of
        // and 300 above the zone's origin is in column 1, row 2, and gets 2 * 7 + 1 = 15. The cast
        // rounds down because points in the zone have no negative offset.
        const auto cellOf = [&zone](Vec2 point) {
            const Vec2 index = (point - zone.origin()) / Vec2(zone.width / 7, zone.height / 11);
            return static_cast<int>(index.y) * 7 + static_cast<int>(index.x);
        };
        // The cells of all big coins are collected first, so the check of the small ones does not
        // depend on the order of the kinds. A failed insert means that two big coins share a cell.
        std::set<int> bigCells;
        for (const TreasureData* kind : coins->coins) {
            if (valueOf(*coins, *kind) < 2) continue;
            for (const TreasureItemData& place : kind->places)
                EXPECT_TRUE(bigCells.insert(cellOf(place.position)).second);
        }
        for (const TreasureData* kind : coins->coins) {
            if (valueOf(*coins, *kind) != 1) continue;
            for (const TreasureItemData& place : kind->places)
                EXPECT_FALSE(bigCells.contains(cellOf(place.position)));
        }
    }
}

TEST_F(EventTaskTest, BigCoinsHideHalfUnderThePicturesThingsWhereTheyCan) {
    // With sides of 60, a cover moved 30 to the right hides the right half of its spot.
    addFrames({{"spot", 60}, {"cover", 60}});
    const RefPtr<PuzzleData> level = picture(2000, 3000);
    hideEverywhere(*level, 3);
    // Each hiding place has a cover over it that leaves 30 of its left side showing.
    for (const TreasureItemData& place : level->treasures.front()->places)
        level->imageItems.push_back({.frameName = "cover", .position = place.position + Vec2(30, 0), .z = 4});

    for (int run = 0; run < 10; ++run) {
        const RefPtr<EventTaskPuzzleData> coins = hunt(level);
        for (const TreasureData* kind : coins->coins) {
            const bool big = valueOf(*coins, *kind) >= 2;
            for (const TreasureItemData& place : kind->places) {
                EXPECT_EQ(place.z, big ? 3 : kTopZ);
                if (big) {
                    // Hiding places have x at 50 plus a multiple of 100, so the remainder is 0
                    // exactly when the coin took a spot's own position. A cover's position would
                    // leave 30.
                    EXPECT_EQ(std::fmod(place.position.x - 50, 100.0f), 0);
                }
            }
        }
    }
}

TEST_F(EventTaskTest, BigCoinsInTheOpenLieFarApart) {
    addFrames({{"spot", 60}});
    const RefPtr<PuzzleData> level = picture(2000, 3000);
    hideEverywhere(*level, 3);

    for (int run = 0; run < 10; ++run) {
        const RefPtr<EventTaskPuzzleData> coins = hunt(level);
        std::vector<Vec2> big;
        for (const TreasureData* kind : coins->coins) {
            if (valueOf(*coins, *kind) < 2) continue;
            for (const TreasureItemData& place : kind->places) {
                // Without covers the big coins still take hiding places and their z, but now have
                // to keep their distance from each other.
                EXPECT_EQ(place.z, 3);
                big.push_back(place.position);
            }
        }
        for (size_t i = 0; i < big.size(); ++i)
            for (size_t j = i + 1; j < big.size(); ++j) EXPECT_GE(glm::distance(big[i], big[j]), 300);
    }
}

// ---- The game that is played on it

TEST_F(EventTaskTest, AGameOfTheHuntCountsWhatItsFindsAreWorth) {
    const RefPtr<PuzzleData> level = picture(2000, 3000);
    auto coins = makeRef<EventTaskPuzzleData>();
    coins->setEventTask(coinRush());
    // Set by hand instead of generated, so that the border and the start point below are known:
    // the centre is 100 + 500 and 200 + 750.
    coins->window = {100, 200, 1000, 1500};
    for (const auto& [picture, count] :
         {std::pair("event_task/img_coin_4.png", 1), {"event_task/img_coin_1.png", 3}}) {
        auto kind = makeRef<TreasureData>();
        kind->imageId = picture;
        kind->places.resize(count);
        coins->coins.push_back(kind);
    }

    // Passing a hunt as the last argument is what makes this an event task game.
    const RefPtr<GameData> game = GameData::load(level, nullptr, nullptr, coins);
    EXPECT_EQ(game->mode, GameMode::EventTask);
    EXPECT_EQ(game->getCountDown(), 60);
    EXPECT_EQ(game->getTreasureTotalCount(), 4);
    EXPECT_EQ(game->getBorder(), coins->window);
    EXPECT_EQ(game->getStartPoint(), (Vec2{600, 950}));
    EXPECT_EQ(game->getInitScale(), 1.8f);
    EXPECT_EQ(game->getMinScale(), 1.0f);
    EXPECT_TRUE(game->getDataFile(0).empty());

    for (const TreasureData* kind : coins->coins)
        for (int i = 0; i < std::ssize(kind->places); ++i) game->setFound(kind, i);
    // One coin of 10 and three of 1.
    EXPECT_EQ(game->getTotalFoundValue(), 13);
    EXPECT_TRUE(game->isAllTreasuresFound());
    EXPECT_EQ(GameData::load(level)->getTotalFoundValue(), 0);
}

}  // namespace
