/*
 * Builds small theme packages and pictures, runs a daily puzzle's loading and round generation on
 * them, and checks the windows, hidden objects, names, textures and files that result. shipTheme
 * plants a package as an asset, dayWith loads it into a new day, and levelWith or crowdedLevel
 * gives the picture that generatePuzzle draws from. The asset must be in place before the load,
 * and the tests load a theme before they generate a round. The day's round field picks the round:
 * a test sets it or lets onDone move it on. Copied themes and the list of their versions lie on
 * disk, so a second day in the same test finds what the first one left.
 */
#include <map>
#include <set>

#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "engine/io/Files.h"
#include "framework/text/Language.h"
#include "framework/util/Md5.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Levels.h"
#include "tests/support/Themes.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The shipped asset and its copy go by the same name, so shipTheme and copyOf both use this: theme
// 3 is stored under the MD5 of "theme_3".
std::string packageName(int theme) {
    return md5("theme_" + std::to_string(theme));
}

/// A picture of this size with one kind hidden at these places, in order.
RefPtr<PuzzleData> levelWith(Size size, const std::vector<Vec2>& places) {
    auto level = makeRef<PuzzleData>();
    level->width = size.width;
    level->height = size.height;
    auto kind = makeRef<TreasureData>();
    kind->imageId = "own";
    // The places differ in position and in a counter that starts at 1; the rest is the same for
    // each.
    for (size_t i = 0; i < places.size(); ++i)
        kind->places.push_back({places[i], static_cast<int>(i) + 1, 7, 0});
    level->treasures.push_back(kind);
    return level;
}

/// Places every 40 points over the whole picture.
RefPtr<PuzzleData> crowdedLevel(Size size) {
    std::vector<Vec2> places;
    // A picture of 3000 by 2000 gets 75 columns of 50 places. The smallest window, 960 by 640,
    // less its margins, still covers at least 21 columns of 13, far more than the 15 objects of
    // the largest round.
    for (float x = 20; x < size.width; x += 40) {
        for (float y = 20; y < size.height; y += 40) places.push_back({x, y});
    }
    return levelWith(size, places);
}

class DailyTaskPuzzleDataTest : public EngineTest {
protected:
    // The zip passes through a file in the test's folder because writeAsset takes contents, not a
    // path. Shipping the same theme again overwrites the asset but leaves a copy made earlier
    // untouched.
    void shipTheme(int theme, const ZipEntries& package) {
        writeZip(folder.path() + "theme.zip", package);
        writeAsset("daily_task/" + packageName(theme),
                   *Files::shared().readText(folder.path() + "theme.zip"));
    }

    // A function that returns a value cannot use ASSERT_TRUE, so after a failed load the caller
    // still gets the day and runs on.
    RefPtr<DailyTaskPuzzleData> dayWith(int theme) {
        auto day = makeRef<DailyTaskPuzzleData>();
        day->setPuzzleIds({1, 2, 3, 4});
        EXPECT_TRUE(day->load(theme));
        return day;
    }

    static std::string copyOf(int theme) {
        return DailyTaskPuzzleData::getCachedDirectory() + "/" + packageName(theme);
    }
    // The tests take a null result to mean that no copy was ever recorded.
    static Json copiedVersions() {
        return qelvar::parseMsgPackFile(DailyTaskPuzzleData::getCachedVersionFile());
    }
};

TEST_F(DailyTaskPuzzleDataTest, EachRoundHidesItsKindsInTurnInsideItsWindow) {
    shipTheme(3, themePackage(12));
    const auto day = dayWith(3);
    const auto level = crowdedLevel({3000, 2000});
    // What each round must give, written out apart from the code under test. The fraction applies
    // to both sides of the picture: 0.32 of 3000 by 2000 is a window of 960 by 640.
    const struct {
        float fraction;
        int minKinds;
        int maxKinds;
        int objects;
    } rounds[] = {{0.32f, 3, 5, 5}, {0.35f, 6, 10, 10}, {0.35f, 6, 10, 10}, {0.35f, 6, 10, 15}};
    // Draws may differ from one call to the next, so the whole sequence is repeated to meet more
    // windows and numbers of kinds.
    for (int attempt = 0; attempt < 10; ++attempt) {
        day->round = 0;
        for (const auto& [fraction, minKinds, maxKinds, objects] : rounds) {
            SCOPED_TRACE(testing::Message() << "round " << day->round);
            ASSERT_TRUE(day->generatePuzzle(level));
            const Rect window = day->window;
            EXPECT_FLOAT_EQ(window.width, 3000 * fraction);
            EXPECT_FLOAT_EQ(window.height, 2000 * fraction);
            EXPECT_GE(window.x, 0);
            // This bound keeps the right edge inside the picture: a window 1050 wide must start
            // left of 1950.
            EXPECT_LT(window.x, 3000 * (1 - fraction));
            EXPECT_GE(window.y, 0);
            EXPECT_LT(window.y, 2000 * (1 - fraction));
            EXPECT_EQ(day->getStartPoint(), window.center());

            const int kinds = static_cast<int>(day->treasures.size());
            EXPECT_GE(kinds, minKinds);
            EXPECT_LE(kinds, maxKinds);
            // With places to spare, objects keep 50 points away from the window's edges: a window
            // of 1050 by 700 leaves 950 by 600.
            const Rect zone{window.x + 50, window.y + 50, window.width - 100, window.height - 100};
            std::set<std::string> imageIds;
            std::set<int> ids;
            std::set<std::pair<float, float>> spots;
            for (int k = 0; k < kinds; ++k) {
                const TreasureData& kind = *day->treasures[static_cast<size_t>(k)];
                imageIds.insert(kind.imageId);
                EXPECT_EQ(kind.image->id, kind.imageId);
                EXPECT_EQ(kind.animated, 0u);
                for (const TreasureItemData& place : kind.places) {
                    // Ids are dealt out like cards. With 6 kinds and 15 objects, kind 0 holds 0, 6
                    // and 12, while kind 5 holds 5 and 11.
                    EXPECT_EQ(place.id % kinds, k) << "the kinds take turns";
                    EXPECT_TRUE(zone.contains(place.position));
                    EXPECT_EQ(place.group, 0);
                    ids.insert(place.id);
                    spots.insert({place.position.x, place.position.y});
                }
            }
            EXPECT_EQ(std::ssize(imageIds), kinds);
            EXPECT_EQ(std::ssize(ids), objects);
            // The ids are distinct and not negative, so a greatest id one below their number means
            // that they run from 0 without a gap.
            EXPECT_EQ(*ids.rbegin(), objects - 1);
            EXPECT_EQ(std::ssize(spots), objects) << "one object to a place";
            // Moves the day to its next round, in step with the table.
            day->onDone();
        }
        EXPECT_TRUE(day->isAllDone());
        EXPECT_EQ(day->getNextPuzzeId(), -1);
        EXPECT_FALSE(day->generatePuzzle(level)) << "there is no fifth round";
    }
}

TEST_F(DailyTaskPuzzleDataTest, FewPlacesGoToTheFirstKindsAndFewObjectsAreAllUsed) {
    shipTheme(3, themePackage(4));
    const auto day = dayWith(3);
    // This round asks for at least six kinds, more than the theme of four can give and more than
    // the picture has places.
    day->round = 1;
    const Vec2 corner{1500, 1000};
    const auto level = levelWith({3000, 2000}, {corner, corner, corner, corner});
    ASSERT_TRUE(day->generatePuzzle(level));
    ASSERT_EQ(day->treasures.size(), 4u) << "a theme of four objects";
    for (const TreasureData* kind : day->treasures) {
        ASSERT_EQ(kind->places.size(), 1u);
        EXPECT_EQ(kind->places[0].position, corner);
    }

    shipTheme(4, themePackage(12));
    ASSERT_TRUE(day->load(4));
    ASSERT_TRUE(day->generatePuzzle(level));
    // Kinds left without a place stay in the list with no places, so code that reads a kind's
    // first place must check for one.
    for (size_t k = 0; k < day->treasures.size(); ++k)
        EXPECT_EQ(day->treasures[k]->places.size(), k < 4 ? 1u : 0u);
}

TEST_F(DailyTaskPuzzleDataTest, EveryRoundHasSomethingToFindWhereverThePicturesPlacesAre) {
    shipTheme(3, themePackage(12));
    const auto day = dayWith(3);
    const Size size{3000, 2000};
    // Places near the edges leave little room for the window. To hold (2990, 1990) and stay in the
    // picture, a window 960 wide must start between 2030 and 2040. The margin of 50 points has to
    // give way here.
    for (const Vec2& place : {Vec2{10, 10}, Vec2{2990, 1990}, Vec2{1500, 1000}, Vec2{40, 1990}}) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << place.x << ", " << place.y << " in round " << round);
            day->round = round;
            // The picture is gone after this statement, so the checks below rest on what the day
            // itself holds.
            ASSERT_TRUE(day->generatePuzzle(levelWith(size, {place}).get()));
            const Rect window = day->window;
            EXPECT_TRUE(window.contains(place));
            EXPECT_GE(window.x, 0);
            EXPECT_GE(window.y, 0);
            EXPECT_LE(window.maxX(), size.width);
            EXPECT_LE(window.maxY(), size.height);
            ASSERT_FALSE(day->treasures.empty());
            EXPECT_THAT(day->treasures[0]->places,
                        ElementsAre(testing::Field(&TreasureItemData::position, place)));
        }
    }
    EXPECT_FALSE(day->generatePuzzle(levelWith(size, {}).get())) << "a picture with no places";
    EXPECT_FALSE(day->generatePuzzle(nullptr));
}

TEST_F(DailyTaskPuzzleDataTest, AThemeIsCopiedOnceAndAgainWhenItsCopyIsGone) {
    shipTheme(5, themePackage(3, "First "));
    EXPECT_EQ(dayWith(5)->images.at(0).name, "First 0");
    EXPECT_TRUE(Files::shared().exists(copyOf(5)));
    EXPECT_EQ(copiedVersions(), Json::parse(R"([{"t": 5, "ver": 1}])"));

    shipTheme(5, themePackage(3, "Second "));
    EXPECT_EQ(dayWith(5)->images.at(0).name, "First 0") << "the copy is kept";

    // The list still names theme 5, so the load must look for the file too and not trust the
    // record alone.
    Files::shared().remove(copyOf(5));
    EXPECT_EQ(dayWith(5)->images.at(0).name, "Second 0");
    // The second copy must not add a second record for the same theme.
    EXPECT_EQ(copiedVersions(), Json::parse(R"([{"t": 5, "ver": 1}])"));
}

TEST_F(DailyTaskPuzzleDataTest, AThemeThatCannotBeCopiedIsNotRecordedAsCopied) {
    shipTheme(6, themePackage(3));
    // A folder in the way of the copy.
    Files::shared().createFolder(copyOf(6) + "/");
    // Made by hand because dayWith expects the load to succeed.
    auto day = makeRef<DailyTaskPuzzleData>();
    EXPECT_FALSE(day->load(6));
    log.takeErrors();
    // A record without a copy would claim a theme that is not there.
    EXPECT_TRUE(copiedVersions().is_null());

    Files::shared().removeFolder(copyOf(6) + "/");
    EXPECT_TRUE(dayWith(6)->loader);
    EXPECT_EQ(copiedVersions(), Json::parse(R"([{"t": 6, "ver": 1}])"));
}

TEST_F(DailyTaskPuzzleDataTest, AMissingOrBrokenThemeDoesNotLoad) {
    auto day = makeRef<DailyTaskPuzzleData>();
    EXPECT_FALSE(day->load(7));
    log.takeErrors();
    EXPECT_TRUE(copiedVersions().is_null());
    EXPECT_FALSE(day->load(7)) << "the same theme again";

    // This package can be opened but holds nothing except a list of names.
    shipTheme(8, {{"i18n/en.json", packed({{"o0", "x"}})}});
    EXPECT_FALSE(day->load(8));
    log.takeErrors();

    shipTheme(9, themePackage(2));
    EXPECT_TRUE(day->load(9));
    // Loading the theme that is already loaded also answers false, but the day keeps it. A false
    // answer alone therefore does not mean that the day is empty.
    EXPECT_FALSE(day->load(9));
    EXPECT_EQ(day->theme, 9);
}

TEST_F(DailyTaskPuzzleDataTest, NamesFollowTheLanguageOrElseEnglish) {
    ZipEntries package = themePackage(2);
    package.emplace_back("i18n/fr.json", packed({{"o0", "Objet"}}));
    shipTheme(3, package);
    const auto day = dayWith(3);
    // Reads the names afresh at each call. The day is not loaded again in between, so a change of
    // language must show at once.
    const auto names = [&] { return std::vector{day->images[0].name, day->images[1].name}; };
    EXPECT_EQ(names(), (std::vector<std::string>{"Object 0", "Object 1"}));
    qelvar::setLang(qelvar::Language::French);
    // The fallback works name by name: the French list lacks the second object, which keeps its
    // English name.
    EXPECT_EQ(names(), (std::vector<std::string>{"Objet", "Object 1"}));
    // There is no German list, so the names must return to English and not stay French.
    qelvar::setLang(qelvar::Language::German);
    EXPECT_EQ(names(), (std::vector<std::string>{"Object 0", "Object 1"}));
    qelvar::setLang(qelvar::Language::English);
}

TEST_F(DailyTaskPuzzleDataTest, TheThemesFramesAreItsOwn) {
    shipTheme(3, themePackage(2));
    const auto day = dayWith(3);
    EXPECT_FALSE(day->spriteCache);
    day->loadTextures();
    ASSERT_TRUE(day->spriteCache);
    EXPECT_TRUE(day->spriteCache->find("o0"));
    EXPECT_TRUE(day->spriteCache->find("2x/o0"));
    // The frames must stay out of the shared cache.
    EXPECT_FALSE(SpriteFrameCache::shared().find("o0"));
    day->unloadTextures();
    EXPECT_FALSE(day->spriteCache);

    ZipEntries withoutSheet = themePackage(2);
    // Relies on themePackage putting the sheet last.
    withoutSheet.pop_back();
    shipTheme(4, withoutSheet);
    const auto other = dayWith(4);
    other->loadTextures();
    EXPECT_FALSE(other->spriteCache);
}

TEST_F(DailyTaskPuzzleDataTest, ADailyGameIsPlayedInTheWindowOnTheThemesObjects) {
    shipTheme(3, themePackage(12));
    const auto day = dayWith(3);
    day->loadTextures();
    const auto level = crowdedLevel({3000, 2000});
    level->puzzle = makeRef<Puzzle>();
    level->puzzle->id = 4;
    // Must come before GameData::load, which is checked below against this round's window and
    // objects.
    ASSERT_TRUE(day->generatePuzzle(level));

    const auto game = RefPtr<GameData>(GameData::load(level, nullptr, day));
    EXPECT_EQ(game->mode, GameMode::DailyTask);
    // Compares addresses: the game must use the day's own list, neither a copy nor the picture's
    // treasures.
    EXPECT_EQ(&game->getTreasures(), &day->treasures);
    EXPECT_EQ(game->getTreasureTotalCount(), 5);
    EXPECT_EQ(game->getBorder(), day->window);
    EXPECT_EQ(game->getStartPoint(), day->window.center());
    EXPECT_EQ(game->getInitScale(), 1.5f);
    EXPECT_EQ(game->getMinScale(), 1.0f);
    EXPECT_EQ(game->getMaxScale(), level->maxScale);
    EXPECT_EQ(game->getSpriteFrameCache(), day->spriteCache.get());
    EXPECT_FALSE(game->firstPlay);
    EXPECT_EQ(game->getDataFile(0), "");

    // Kinds are told apart by their objects.
    const TreasureData* first = game->getTreasures()[0];
    game->setFound(first, 0);
    EXPECT_EQ(game->getFoundCount(first), 1);
    EXPECT_EQ(game->getFoundCount(game->getTreasures()[1]), 0);
    // A daily game has no data file, so saving it must leave no game file behind.
    game->save();
    EXPECT_THAT(Files::shared().list(Files::shared().writablePath()),
                testing::Not(testing::Contains(testing::HasSubstr("game_"))));
}

}  // namespace
