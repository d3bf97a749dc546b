/*
 * Runs the challenge manager against a test server and a cache folder to check how the catalogue
 * and its packs arrive, who is told about it, and how play counts are kept. The fixture's helpers
 * publish catalogues and packs and work out the names that files should have in the cache. The
 * shared manager is made on first use and reads the app's catalogue then, so files and database
 * rows have to be prepared before the first call of manager(). Downloads move on while frames run,
 * which is why tests run some before looking.
 */
#include <nlohmann/json.hpp>

#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/packages/OnlineResManager.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "engine/io/Files.h"
#include "framework/util/Md5.h"
#include "tests/Classes/model/challenge/ChallengeFixtures.h"
#include "tests/support/Levels.h"
#include "tests/support/OnlineTest.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

ChallengeManager& manager() {
    return ChallengeManager::shared();
}

// The fixture is itself the listener and counts what it hears in heard.
class ChallengeManagerTest : public OnlineTest, public CollectionChangedListener {
protected:
    // The manager keeps a pointer to this object, which must not outlast the test. One call takes
    // away one registration, so a test that adds the listener twice has to remove it once itself.
    ~ChallengeManagerTest() override { manager().removeCollectionChangedListener(this); }

    void onChallengeCollectionChanged() override { ++heard; }

    /// The catalogue that the app comes with.
    void buildIn(const ZipEntries& catalogue) {
        const std::string zip = zipOf(catalogue);
        // Publishing is what produces the record, so the server offers the same version 1 as the
        // app.
        const Json record = publishPackage("challenge", 1, zip);
        writeAsset("online_res/challenge.meta", qelvar::toMsgPack(record));
        // The file goes by the MD5 of the record's resource, with no extension, next to the
        // metadata.
        writeAsset("online_res/" + md5(opt(record, "resource", "")), zip);
    }

    /// A collection whose pack the server has.
    Json onServer(int id, const std::string& pack) {
        // The same bytes are served and described, so size and checksum agree. The id is part of
        // the path, by which a test can hold back one pack.
        return collectionRecord(id, publishFile("/files/packs/" + std::to_string(id) + ".zip", pack), pack);
    }

    static std::string cacheDir() { return ChallengeManager::getCacheDir(); }
    // A cached pack is named by the MD5 of its address, not by the collection's id.
    static std::string packOf(const Json& record) {
        return cacheDir() + md5(record["attr"]["resource"]["url"].get<std::string>()) + ".zip";
    }
    static std::string soundsOf(const Json& record) {
        const std::string pack = packOf(record);
        // Cuts the four characters of ".zip", so "abc.zip" has its sounds in "abc/".
        return pack.substr(0, pack.size() - 4) + "/";
    }

    /// With no challenges in the collections.
    static ZipEntries catalogue(const std::vector<Json>& collections) {
        // "folders" lists the collections, and one more entry for each holds its challenges: "f3"
        // for the collection 3. The empty arrays keep the manager from finding a list missing.
        ZipEntries entries{{"folders", packed(collections)}};
        for (const Json& collection : collections)
            entries.emplace_back("f" + std::to_string(collection["id"].get<int>()), packed(Json::array()));
        return entries;
    }

    // Folders are listed with a slash at the end, so they compare equal to what soundsOf returns.
    std::vector<std::string> cacheFiles() const { return Files::shared().list(cacheDir()); }

    int heard = 0;
};

TEST_F(ChallengeManagerTest, PacksArriveFromTheAppOrTheServerAndNothingElseStays) {
    // Without an account no update would be asked for.
    giveAccount();
    const std::string pack = packZip();
    // One pack is in the cache, one comes with the app and one is on the server. The addresses of
    // the first two lead nowhere, so they can be cached only if nothing has to be downloaded for
    // them.
    const Json cached = collectionRecord(1, "https://example.invalid/cached.zip", pack);
    const Json builtIn = collectionRecord(2, "https://example.invalid/builtin.zip", pack);
    const Json downloaded = onServer(3, pack);

    Files& files = Files::shared();
    files.createFolder(cacheDir());
    files.write(packOf(cached), asBytes(pack));
    // Left empty on purpose: if the pack were unpacked again, buzz.mp3 would appear in it.
    files.createFolder(soundsOf(cached));
    // This file and the folder below belong to no collection in the catalogue, so both have to go.
    files.write(cacheDir() + "stale.zip", asBytes("old"));
    files.createFolder(cacheDir() + "stale/");
    files.write(cacheDir() + "stale/buzz.mp3", asBytes("old"));
    writeAsset("challenge/" + md5(builtIn["attr"]["resource"]["url"].get<std::string>()) + ".zip", pack);

    // Nothing is there to read yet.
    EXPECT_THAT(manager().collections, IsEmpty());
    manager().addCollectionChangedListener(this);
    publishPackage("challenge", 1, zipOf(catalogue({cached, builtIn, downloaded})));
    manager().checkUpdate();
    runFrames(8);

    ASSERT_EQ(manager().collections.size(), 3u);
    EXPECT_EQ(heard, 2) << "once for the catalogue, once when the packs were in";
    for (ChallengeCollection* collection : manager().collections) EXPECT_TRUE(collection->isCached());
    EXPECT_THAT(cacheFiles(),
                UnorderedElementsAreArray({packOf(cached), soundsOf(cached), packOf(builtIn),
                                           soundsOf(builtIn), packOf(downloaded), soundsOf(downloaded)}));
    EXPECT_THAT(files.list(soundsOf(downloaded)), ElementsAre(soundsOf(downloaded) + "buzz.mp3"));
    EXPECT_THAT(files.list(soundsOf(cached)), IsEmpty()) << "a folder that is there is left alone";

    // The next catalogue drops two collections, and brings one whose pack must be fetched.
    const Json added = onServer(4, pack);
    // The higher version makes the server's catalogue newer than the one in use. The packs and
    // sound folders of the two collections it lacks are then removed.
    publishPackage("challenge", 2, zipOf(catalogue({cached, added})));
    manager().checkUpdate();
    runFrames(8);
    // The two calls from before, one for the new catalogue and one for its packs.
    EXPECT_EQ(heard, 4);
    EXPECT_THAT(cacheFiles(), UnorderedElementsAreArray(
                                  {packOf(cached), soundsOf(cached), packOf(added), soundsOf(added)}));
}

TEST_F(ChallengeManagerTest, APackOfTheWrongSizeIsFetchedAgainAndABrokenDownloadStaysMissing) {
    giveAccount();
    const std::string pack = packZip();
    const Json shortPack = onServer(1, pack);
    // The record describes the real pack while the server sends other bytes, so the download fails
    // the check and is not kept.
    const Json broken = collectionRecord(2, publishFile("/files/packs/broken.zip", "not the pack"), pack);
    Files::shared().createFolder(cacheDir());
    // One byte short of the size in the record, which is enough for the file not to count as
    // cached.
    Files::shared().write(packOf(shortPack), asBytes(pack.substr(0, pack.size() - 1)));

    buildIn(catalogue({shortPack, broken}));
    ChallengeCollection* first = manager().collections.at(0);
    EXPECT_FALSE(first->isCached());
    EXPECT_EQ(first->getResLoader(), nullptr);
    bool called = false;
    // The callback runs before loadCoverImage returns, so it can hold references to locals of this
    // test.
    first->loadCoverImage([&](Texture* texture) {
        called = true;
        EXPECT_EQ(texture, nullptr);
    });
    EXPECT_TRUE(called) << "at once, with no pack";

    // The manager was made above, and its packs are still on their way until frames run.
    manager().addCollectionChangedListener(this);
    runFrames(8);
    EXPECT_TRUE(first->isCached());
    EXPECT_NE(first->getResLoader(), nullptr);
    EXPECT_FALSE(manager().collections.at(1)->isCached());
    // One call for the finished round of packs, although one of them failed.
    EXPECT_EQ(heard, 1);
}

TEST_F(ChallengeManagerTest, AnUpdateWhilePacksAreOnTheirWayWaitsForThemToo) {
    giveAccount();
    const std::string pack = packZip();
    const Json slow = onServer(1, pack);
    // The server holds its answer until release is called, which keeps the first pack on its way
    // for as long as the test needs.
    server.addFault("/files/packs/1.zip", {.held = true});
    buildIn(catalogue({slow}));
    manager().addCollectionChangedListener(this);
    runFrames(5);

    // This pack is not held back, so it arrives while the first one is still missing.
    const Json next = onServer(2, pack);
    publishPackage("challenge", 2, zipOf(catalogue({slow, next})));
    manager().checkUpdate();
    runFrames(8);
    EXPECT_EQ(heard, 1) << "for the catalogue; the first pack has not come";
    EXPECT_TRUE(manager().collections.at(1)->isCached());

    server.release("/files/packs/1.zip");
    runFrames(8);
    // The second call comes when the last pack is in, and it covers both.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(manager().collections.at(0)->isCached());
    // A pack and a sounds folder for each of the two collections.
    EXPECT_EQ(cacheFiles().size(), 4u);
}

TEST_F(ChallengeManagerTest, TheCatalogueListsChallengesAndTheirRecords) {
    const Json forest = collectionRecord(4, "https://example.invalid/forest.zip", "");
    // Collection 5 has no "f5" entry and challenge 11 no "p11". Both gaps are logged, and the rest
    // of the catalogue is still read.
    buildIn({{"folders", packed({forest, {{"id", 5}}})},
             {"f4", packed({{{"id", 10}, {"attr", {{"pid", 12}, {"thumb", "t.png"}}}}, {{"id", 11}}})},
             {"p10", packed({{"puzzle", 7}, {"reqCount", 15}, {"border", {100, 200, 800}}})}});

    // The catalogue is read while the manager is first made, and what that asks of the manager finds it.
    ASSERT_EQ(manager().collections.size(), 2u);
    ChallengeCollection* collection = manager().collections[0];
    ASSERT_EQ(collection->challenges.size(), 2u);
    ChallengePuzzle* first = collection->getPuzzle(0);
    EXPECT_EQ(first->id, 10);
    EXPECT_EQ(first->puzzleId, 12);
    EXPECT_EQ(first->thumbnail, "t.png");
    EXPECT_EQ(collection->getPuzzle(1)->index, 1);
    EXPECT_EQ(collection->getPuzzle(1)->getCollection(), collection);
    // An index below zero or past the end gives null instead of failing.
    EXPECT_EQ(collection->getPuzzle(-1), nullptr);
    EXPECT_EQ(collection->getPuzzle(2), nullptr);
    EXPECT_THAT(manager().collections[1]->challenges, IsEmpty());

    // Asking again does not read them twice.
    int lists = 0;
    // The list is handed over before the call returns. It still has two entries and not four, as a
    // second reading would give.
    collection->loadPuzzles([&](const ChallengePuzzleList& list) {
        ++lists;
        EXPECT_EQ(list.size(), 2u);
    });
    EXPECT_EQ(lists, 1);

    RefPtr<ChallengePuzzleData> data;
    // Kept in a RefPtr, so that the record lives on after the callback.
    first->loadData([&](ChallengePuzzleData* read) { data = read; });
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getPuzzleId(), 12) << "the challenge's picture, not the record's";
    EXPECT_EQ(data->requiredCount, 15);
    EXPECT_EQ(data->countdown, 90);
    EXPECT_EQ(data->border, Rect(100, 200, 800, 0));
    EXPECT_EQ(data->getChallenge(), first);

    bool called = false;
    // A missing record still calls back, with null, so the caller is not left waiting.
    collection->getPuzzle(1)->loadData([&](ChallengePuzzleData* read) {
        called = true;
        EXPECT_EQ(read, nullptr);
    });
    EXPECT_TRUE(called);
    // In the order of asking: the list of collection 5 is missed when the catalogue is read, and
    // the record of challenge 11 when it is loaded.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("f5"), HasSubstr("p11")));
}

TEST_F(ChallengeManagerTest, WithoutACatalogueNothingIsListedOrHeard) {
    manager().addCollectionChangedListener(this);
    // Loading finds no catalogue, and as nothing changed the listener is not told.
    manager().loadCollections();
    EXPECT_THAT(manager().collections, IsEmpty());
    EXPECT_EQ(heard, 0);

    auto collection = makeRef<ChallengeCollection>();
    int lists = 0;
    // Even with nothing to read the callback runs once, here with an empty list and below with a
    // null record.
    manager().loadPuzzles(collection, [&](const ChallengePuzzleList& list) {
        ++lists;
        EXPECT_THAT(list, IsEmpty());
    });
    auto challenge = makeRef<ChallengePuzzle>();
    bool called = false;
    manager().loadPuzzleData(challenge, [&](ChallengePuzzleData* data) {
        called = true;
        EXPECT_EQ(data, nullptr);
    });
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(called);
}

TEST_F(ChallengeManagerTest, CountsGoOnFromWhatIsStored) {
    DbHelper& db = DbHelper::shared();
    // These rows are in the database before the manager exists: two starts for 5, one win for 6,
    // one start for 7 and three visited for collection 1.
    db.addChallengeStartCount(5);
    db.addChallengeStartCount(5);
    db.addChallengeFinishCount(6);
    db.addChallengeStartCount(7);
    db.setVisitPuzzleCount(1, 3);
    buildIn({{"folders", packed(Json::array())}});

    manager().addStartCount(5);
    // The two stored starts plus the one just added, in the manager as well as in the database.
    EXPECT_EQ(manager().getStartCount(5), 3);
    EXPECT_EQ(db.queryChallengeStartCount(5), 3);
    EXPECT_EQ(manager().getFinishCount(6), 1);
    EXPECT_EQ(manager().getFinishCount(7), 0) << "started, not finished";
    EXPECT_EQ(manager().getFinishCount(8), 0);
    EXPECT_EQ(manager().getVisitPuzzleCount(1), 3);

    // Every challenge with a row counts, the one started and never won too.
    manager().addFinishCount(8);
    EXPECT_EQ(manager().getFinishCount(8), 1);
    std::vector<Json> properties;
    for (const Json& call : javaCalls("setThinkingUserProperty")) {
        if (call[0] == "max_challenge") properties.push_back(call[1]);
    }
    EXPECT_THAT(properties, ElementsAre(4));

    // Collection 2 has no stored count, which reads as 0, so setting 0 changes nothing and leaves
    // no row. Collection 1 goes from 3 to 4 and is written.
    manager().setVisitPuzzleCount(2, 0);
    manager().setVisitPuzzleCount(1, 4);
    std::map<int, int> visits;
    db.queryVisitPuzzleCount(visits);
    EXPECT_EQ(visits, (std::map<int, int>{{1, 4}})) << "an unchanged count is not written";

    // Empties the manager's memory and leaves the database as it is. The start count of 5 is
    // looked up there again, while the finish and visit counts read as 0.
    manager().clearCache();
    EXPECT_EQ(manager().getFinishCount(6), 0);
    EXPECT_EQ(manager().getVisitPuzzleCount(1), 0);
    EXPECT_EQ(manager().getStartCount(5), 3) << "read again from the database";
}

TEST_F(ChallengeManagerTest, DeletingTheAccountForgetsTheCounts) {
    DbHelper::shared().addChallengeFinishCount(6);
    buildIn({{"folders", packed(Json::array())}});
    // Puts a count into the manager as well as the database. Both have to be cleared, since a
    // start count left in the database would be read again.
    manager().addStartCount(5);
    ASSERT_EQ(manager().getFinishCount(6), 1);

    DeleteAccountHelper::deleteAccountData();
    EXPECT_EQ(manager().getFinishCount(6), 0);
    EXPECT_EQ(manager().getStartCount(5), 0);
}

TEST_F(ChallengeManagerTest, AListenerAddedTwiceHearsTwiceUntilRemovedOnce) {
    manager().addCollectionChangedListener(this);
    // The same listener is not merged with its first registration. It hears 2 calls for one
    // change, then 1 more after a removal, which makes 3.
    manager().addCollectionChangedListener(this);
    manager().notifyCollectionChanged();
    EXPECT_EQ(heard, 2);
    manager().removeCollectionChangedListener(this);
    manager().notifyCollectionChanged();
    EXPECT_EQ(heard, 3);
}

TEST_F(ChallengeManagerTest, NoUpdateIsAskedForWithoutAnAccount) {
    // Registration fails, so the app gets no account.
    server.addFault("/api/user/register", {.status = 500});
    // Something is there to be fetched, so the missing request below cannot come from an empty
    // server.
    publishPackage("challenge", 1, zipOf({{"folders", packed(Json::array())}}));
    manager().checkUpdate();
    runFrames(5);
    EXPECT_THAT(server.requests("/api/online_release/*"), IsEmpty());
    // Nothing was downloaded and the app brought no catalogue, so there is no resource to load.
    EXPECT_EQ(OnlineResManager::shared().loadRes("challenge"), nullptr);
}

}  // namespace
