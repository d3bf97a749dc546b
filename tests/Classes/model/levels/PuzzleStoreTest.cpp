/*
 * Runs the puzzle catalogue and level downloads against a test server, from the saved or built-in
 * list at start to the reports that listeners get. The fixture is both listeners itself: it counts
 * catalogue changes and stores load reports, so a test must call listen() before it can expect
 * either. The usual path is to publish levels, fetch the catalogue with refresh(), call load() and
 * let time pass, then compare the reports with the level files that the server was asked for.
 * Preloads fetch from the same paths as loads, so they count in fetchedIds() too.
 */
#include "Classes/model/levels/PuzzleDownloader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/util/Md5.h"
#include "tests/support/Levels.h"
#include "tests/support/OnlineTest.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum PuzzleLoadResult;

namespace {

constexpr char kCatalogue[] = "/api/puzzles/default";
constexpr char kLevelFiles[] = "/files/levels/*";

PuzzleStore& store() {
    return PuzzleStore::shared();
}

class PuzzleStoreTest : public OnlineTest, public PuzzleChangedListener, public PuzzleLoadListener {
protected:
    struct Report {
        PuzzleLoadResult result;
        int id;
        /// Tells the build; 0 with no level.
        float width;
        /// That the caches held while the listener was called.
        size_t textures;
    };

    // The account lets a refresh go straight to the catalogue. The test of failed refreshes
    // deletes the "guid" file again, and registration then has to come first.
    PuzzleStoreTest() { giveAccount(); }

    void listen() {
        store().addListener(this);
        store().addLoadListener(this);
    }

    void onPuzzleChanged() override { ++changes; }

    void onPuzzleLoaded(PuzzleLoadResult result, int id, PuzzleData* data) override {
        // The textures are counted here, inside the call, because a later load may already have
        // changed the cache by the time a test looks at the reports.
        reports.push_back(
            {result, id, data ? data->width : 0, GameTextureCache::shared().getTextures().size()});
        if (data) {
            EXPECT_EQ(data->getId(), id);
        }
        // The hook is emptied before it runs, so it fires for one report only. A load that it
        // starts can report later without starting yet another.
        if (afterReport) std::exchange(afterReport, {})();
    }

    /// The level is as wide as its build number.
    Json publish(int id, int build = 1) {
        TinyLevel level;
        // Report::width thereby shows which build was loaded: 1 is the first build, 2 the second.
        level.data["w"] = build;
        return publishLevel(id, build, zipOf(level.entries()));
    }

    void refresh() {
        store().checkUpdate();
        runFrames(3);
    }

    void load(int id) { store().loadPuzzleData(store().findPuzzleById(id)); }

    // Preloading begins behind the player's index, and no catalogue here reaches 99, so nothing is
    // left to fetch ahead. Without this, preloads could add to the requests that a test counts.
    void turnOffPreloads() { UserData::shared().setPuzzleIndex(99); }

    std::vector<int> fetchedIds() {
        std::vector<int> ids;
        for (const server::Request& request : server.requests(kLevelFiles)) {
            // stoi stops at the first character that is not a digit, so whatever follows the id in
            // the path is dropped.
            ids.push_back(std::stoi(request.path.substr(std::strlen("/files/levels/"))));
        }
        return ids;
    }

    // The entries hold an id and no package. That is enough for a saved or built-in catalogue,
    // while a reply from the server with such entries is refused.
    static std::string catalogueOf(std::initializer_list<int> ids) {
        Json entries = Json::array();
        for (int id : ids) entries.push_back({{"id", id}});
        return packed({{"puzzles", entries}});
    }

    int changes = 0;
    std::vector<Report> reports;
    std::function<void()> afterReport;
};

TEST_F(PuzzleStoreTest, StartsFromTheSavedCatalogueOrElseTheBuiltInOne) {
    // With neither a saved nor a built-in catalogue the store is empty and answers null.
    EXPECT_FALSE(store().getFirstPuzzle());
    EXPECT_FALSE(store().randomCachedPuzzle());

    writeAsset("data/puzzles", catalogueOf({5, 3}));
    // Bytes that cannot be read and an empty list both lead back to the built-in 5, 3, whose order
    // is kept and not sorted. In the last case 8 stays although its other fields have the wrong
    // types, and the list ends at the bare 4, so 7 is not taken.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"garbage", {5, 3}},
        {catalogueOf({}), {5, 3}},
        {catalogueOf({9}), {9}},
        {packed(Json::parse(R"({"puzzles": [{"id": 8, "data": 1, "attr": [], "name": 2}, 4, {"id": 7}]})")),
         {8}},
    };
    for (const auto& [saved, ids] : cases) {
        // The file has to be in place before the restart, since the new store reads it when it
        // starts.
        Files::shared().write(PuzzleStore::getCacheFile(), asBytes(saved));
        restartEngine();
        EXPECT_EQ(store().getPuzzleIds(), ids);
        EXPECT_FALSE(GameProgressData::shared().setDefaultValueIfNeeded(ids.back()));
    }
}

TEST_F(PuzzleStoreTest, EntriesKnowWhatThePlayerHasReached) {
    writeAsset("data/puzzles", catalogueOf({5, 3, 4}));
    EXPECT_FALSE(store().randomFinishedPuzzle());
    // Finishing 5, the first entry, unlocks its neighbour 3 but not 4. The order in the catalogue
    // counts here, not the ids.
    UserData::shared().setPuzzleFinished(store().getFirstPuzzle());
    EXPECT_FALSE(store().findPuzzleById(3)->isLocked());
    EXPECT_TRUE(store().findPuzzleById(4)->isLocked());

    UserData::shared().setPuzzleFinished(store().findPuzzleById(4));
    std::set<int> picked;
    // If both pictures are equally likely, fifty draws miss one of them with a chance of 2 in
    // 2^50. The set sorts the ids, hence 4 before 5.
    for (int i = 0; i < 50; ++i) picked.insert(store().randomFinishedPuzzle()->id);
    EXPECT_THAT(picked, ElementsAre(4, 5));
}

TEST_F(PuzzleStoreTest, ThumbnailsThatComeWithTheAppAreFoundByTheirAddress) {
    // A bundled thumbnail is stored under the MD5 of its address. An address without such a file
    // gives an empty string.
    writeAsset("data/" + md5("https://a.example/1.webp"), "picture");
    store();
    const auto& loader = qelvar::UrlImageLoader::getInstance();
    EXPECT_EQ(loader.getBuiltinFile("https://a.example/1.webp"), "data/" + md5("https://a.example/1.webp"));
    EXPECT_EQ(loader.getBuiltinFile("https://a.example/2.webp"), "");
}

TEST_F(PuzzleStoreTest, OnlyOtherPicturesBuildsOrOrderReplaceTheCatalogue) {
    turnOffPreloads();
    listen();
    Json first = publish(1);
    const Json second = publish(2);
    // refresh() asks again while this first check is still under way, and the two share one
    // request.
    store().checkUpdate();
    refresh();
    EXPECT_THAT(server.requests(kCatalogue), SizeIs(1));
    EXPECT_EQ(changes, 1);

    // A new name alone is no change: listeners hear nothing and the store keeps the old name.
    first["name"]["en"] = "Renamed";
    publishFile(server::kCataloguePath, Json{{"puzzles", {first, second}}}.dump());
    refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store().getFirstPuzzle()->names.at("en"), "Picture 1");

    // Swapping the order makes the second change, and build 2 of picture 1 below makes the third.
    publishFile(server::kCataloguePath, Json{{"puzzles", {second, first}}}.dump());
    refresh();
    const Json newest = publish(1, 2);
    refresh();
    EXPECT_EQ(changes, 3);

    // The restart shows that the last catalogue was saved: picture 1 is still second and has its
    // new build and thumbnail.
    restartEngine();
    const Puzzle* kept = store().findPuzzleById(1);
    EXPECT_EQ(kept->index, 1);
    EXPECT_EQ(kept->buildNumber, 2);
    EXPECT_EQ(kept->thumbnail, newest["attr"]["thumb"]);
}

TEST_F(PuzzleStoreTest, AFailedRefreshKeepsTheCatalogueAndCanBeRepeated) {
    writeAsset("data/puzzles", catalogueOf({5}));
    Files::shared().remove(Files::shared().writablePath() + "guid");
    publish(1);
    listen();
    // Registration fails once, and without an account the catalogue is not even asked for. The
    // next refresh registers and gets through.
    server.addFault("/api/user/register", {.status = 500, .times = 1});
    refresh();
    EXPECT_THAT(server.requests(kCatalogue), IsEmpty());

    const server::Fault faults[] = {
        {.status = 500, .body = R"({"payload": {"puzzles": [{"id": 9}]}})"},
        {.body = "{"},
        {.body = "[]"},
        {.body = R"({"payload": {"puzzles": []}})"},
        {.body = R"({"payload": {"puzzles": {"id": 9}}})"},
        // Pictures that name no package could never be played.
        {.body = R"({"payload": {"puzzles": [{"id": 9}]}})"},
        {.body = R"({"payload": {"puzzles": [{"id": 9, "data": {"resource": 7, "buildNum": "2"}}]}})"},
    };
    for (const server::Fault& fault : faults) {
        server.addFault(kCatalogue, fault);
        refresh();
    }
    // One request per bad reply: a failed refresh does not repeat itself, yet it does not block
    // the next one either.
    EXPECT_THAT(server.requests(kCatalogue), SizeIs(std::size(faults)));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Files::shared().exists(PuzzleStore::getCacheFile()));
    log.takeErrors();

    server.clearFaults();
    refresh();
    EXPECT_THAT(store().getPuzzleIds(), ElementsAre(1));
}

TEST_F(PuzzleStoreTest, RequestsForOnePictureShareADownloadAndAReport) {
    publish(1);
    listen();
    refresh();
    // Both calls come before the download can finish, so they end in a single report. Its fields
    // are the result, the id, width 1 for build 1, and the three textures of the level.
    load(1);
    load(1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Downloaded, 1, 1, 3)));
    EXPECT_EQ(store().randomCachedPuzzle(), store().getFirstPuzzle());

    // This load is reported anew but served from the copy on disk, so the server still has seen
    // one fetch.
    load(1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre(testing::_, FieldsAre(Downloaded, 1, 1, 3)));
    EXPECT_THAT(fetchedIds(), ElementsAre(1));
}

TEST_F(PuzzleStoreTest, AFailedDownloadFallsBackToAnOlderBuild) {
    publish(1);
    listen();
    refresh();
    server.addFault(kLevelFiles, {.status = 500, .times = 1});
    load(1);
    // The retry is started from inside the failure report, so by then the failed load must no
    // longer count as running, or the retry would be swallowed.
    afterReport = [&] { load(1); };
    wait(2);

    publish(1, 2);
    refresh();
    // Build 2 is in the catalogue but cannot be fetched, so the third report comes from build 1 on
    // disk, as its width of 1 shows.
    server.addFault("*", {.status = 500});
    load(1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Failed, 1, 0, 0), FieldsAre(Downloaded, 1, 1, 3),
                                     FieldsAre(Downloaded, 1, 1, 3)));
    log.takeErrors();
}

TEST_F(PuzzleStoreTest, TexturesThatFailAreReported) {
    TinyLevel level;
    // The level data can still be read, so the failure is reported with data, of TinyLevel's own
    // width 1000, but with no textures.
    level.files.erase("atlas/things.webp");
    publishLevel(1, 1, zipOf(level.entries()));
    listen();
    refresh();
    load(1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Failed, 1, 1000, 0)));
    EXPECT_THAT(Json(javaCalls("onFirebaseEvent")).dump(),
                testing::ContainsRegex("Puzzle_load_failed.*texture_size"));
}

TEST_F(PuzzleStoreTest, ACopyOnDiskThatCannotBeReadFailsOnceAndIsFetchedAgain) {
    turnOffPreloads();
    publish(1);
    listen();
    refresh();
    load(1);
    wait(1);
    const std::string copy = PuzzleDownloader::shared().findCachedVersion(1)->getContentFile();
    const size_t size = Files::shared().read(copy).value().size();
    // The length stays the same, so a check of the size alone would not notice the damage.
    ASSERT_TRUE(Files::shared().write(copy, Bytes(size, 0x5a)));

    // The first load fails on the damaged copy without asking the server. The second one finds
    // that copy discarded and downloads the level again, which makes two fetches in all.
    load(1);
    wait(1);
    load(1);
    wait(1);
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Downloaded, 1, 1, 3), FieldsAre(Failed, 1, testing::_, 0),
                                     FieldsAre(Downloaded, 1, 1, 3)));
    EXPECT_THAT(fetchedIds(), ElementsAre(1, 1));
    log.takeErrors();
}

TEST_F(PuzzleStoreTest, PicturesThatLoadTogetherAreEachWholeWhenTheyAreReported) {
    turnOffPreloads();
    for (int id : {1, 2}) publish(id);
    refresh();
    for (int id : {1, 2}) load(id);
    wait(2);

    // Listening starts only now, so the first round fills the disk unheard and the reports below
    // come from cached copies.
    listen();
    for (int id : {1, 2}) load(id);
    afterReport = [&] { load(1); };
    wait(1);
    // Three textures each time, not six: at each report the cache holds just the level being
    // reported. The load of 1 asked for during its own report comes after 2.
    EXPECT_THAT(reports, ElementsAre(FieldsAre(Downloaded, 1, 1, 3), FieldsAre(Downloaded, 2, 1, 3),
                                     FieldsAre(Downloaded, 1, 1, 3)));
}

TEST_F(PuzzleStoreTest, LoadsOutliveTheCatalogueThatTheyBeganIn) {
    for (int id : {1, 2}) publish(id);
    listen();
    server.addFault(kLevelFiles, {.held = true});
    refresh();
    load(1);
    wait(1.5f);

    // The second picture's old build is still being preloaded when its new one is asked for.
    publish(2, 2);
    refresh();
    load(2);
    server.release();
    wait(3);
    // Either build of picture 2 will do, and in either order. What counts is that both loads are
    // answered although the catalogue was replaced under them.
    EXPECT_THAT(reports, testing::UnorderedElementsAre(FieldsAre(Downloaded, 1, 1, 3),
                                                       FieldsAre(Downloaded, 2, testing::Gt(0), 3)));
}

TEST_F(PuzzleStoreTest, TheNextTenPicturesArePreloadedHoweverOftenItIsRestarted) {
    for (int index = 0; index < 17; ++index) publishLevel(100 + index, 1, "package");
    // Index 4 makes 5 to 14 the next ten, which are the ids 105 to 114. The refresh during the
    // held downloads must not fetch any of them twice.
    UserData::shared().setPuzzleIndex(4);
    server.addFault(kLevelFiles, {.held = true});
    refresh();
    wait(1);
    refresh();
    server.release();
    wait(15);
    EXPECT_THAT(fetchedIds(), ElementsAre(105, 106, 107, 108, 109, 110, 111, 112, 113, 114));

    server.clearRequests();
    // From index 13 the next ten would be 14 to 23, but the catalogue ends at 16 and 114 is
    // already on disk, which leaves 115 and 116.
    UserData::shared().setPuzzleIndex(13);
    store().startPreload();
    store().startPreload();
    wait(5);
    EXPECT_THAT(fetchedIds(), ElementsAre(115, 116));
}

TEST_F(PuzzleStoreTest, APreloadThatFailsIsTriedAgainLessAndLessOften) {
    for (int id : {1, 2, 3}) publishLevel(id, 1, "package");
    server.addFault(kLevelFiles, {.status = 500, .times = 8});
    refresh();
    // The waits are 1, 2, 4, 8, 16, 32, 60 and 60 s, and each try takes up to 0.5 s more.
    wait(60);
    // The tries start at about 0, 1, 3, 7, 15 and 31 s. The seventh is not due before 63 s.
    EXPECT_THAT(fetchedIds(), SizeIs(6));
    wait(120);
    // Numbers seven and eight fall at about 63 and 123 s, and the ninth comes after 183 s, later
    // than the 180 s waited so far.
    EXPECT_THAT(fetchedIds(), SizeIs(8));
    wait(10);
    // The fault is used up after eight tries, so the ninth succeeds. Only then is 3 fetched, as a
    // failing preload holds up the one behind it.
    EXPECT_THAT(fetchedIds(), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 3));
    log.takeErrors();
}

}  // namespace
