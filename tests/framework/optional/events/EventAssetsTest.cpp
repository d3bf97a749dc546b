/*
 * Puts event packages on the local server, lets the shared asset manager fetch and unpack them,
 * and checks each stage in several places: the asset's state, the folders on disk, the saved list
 * in "assets.json" and the reported analytics events. Nothing moves until frames run, so a test
 * first publishes, then calls `checkUpdate`, then runs enough frames for the stage it wants to
 * see. Some tests stop half way, by holding the server's reply or by running fewer frames; others
 * settle completely and look at the end result. A restart of the engine, or a list written by
 * hand, stands for an earlier run.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "server/Disk.h"
#include "tests/framework/optional/events/EventsTest.h"
#include "tests/support/FileSizeLimit.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The three kinds of entry an unpacker meets: a file at the top, a folder of its own (the name
// ends in a slash) and a file inside that folder.
const ZipEntries kPackage = {{"config.json", R"({"title": "Spring"})"}, {"a/", ""}, {"a/b.png", "not a png"}};

// One entry of "assets.json", with the name that `announce` builds from the id. A comparison with
// it fails on a missing or additional key as well as on a different value.
Json recordOf(int id, const std::string& url, int state) {
    return {{"id", id}, {"name", "Event " + std::to_string(id)}, {"resource", url}, {"st", state}};
}

class EventAssetsTest : public EventsTest {
protected:
    // An empty optional is unequal to any text, so comparing a missing file with its expected
    // contents fails the check and needs no test for existence first.
    std::optional<std::string> readFile(const std::string& path) { return server::readFile(path); }

    // A failed unpacking must show in four places: the state, the analytics event, the saved list
    // and the error log. `Contains` is used because one test may collect several failures, whose
    // events and records pile up. The `ASSERT_NE` leaves only this helper, so the calling test
    // goes on after it.
    void expectUnpackingFails(int id) {
        const EventAsset* asset = manager().findAssetById(id);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->st, EventAsset::Failed);
        EXPECT_THAT(reported("EVT_decompress_fail"), testing::Contains(Json{{"evt_id", id}}));
        EXPECT_THAT(listFile(), testing::Contains(recordOf(id, asset->resource, EventAsset::Failed)));
        EXPECT_THAT(log.takeErrors(), testing::Not(IsEmpty()));
    }
};

TEST_F(EventAssetsTest, AnAnnouncedPackageIsDownloadedOnceUnpackedAndKeptForTheNextRun) {
    const std::string url = publishEvent(7, kPackage);
    // Holding the reply keeps the download open, so that the state between start and end can be
    // looked at and a second announcement can arrive in the middle.
    server.addFault("/files/events/*", {.held = true});
    manager().checkUpdate();
    runFrames(3);
    EventAsset* asset = manager().findAssetById(7);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->st, EventAsset::Downloading);
    EXPECT_EQ(asset->name, "Event 7");
    ASSERT_THAT(reported("EVT_download_start"), SizeIs(1));
    EXPECT_EQ(reported("EVT_download_start")[0]["evt_id"], 7);
    EXPECT_THAT(listFile(), IsEmpty()) << "starting a download writes no list";

    // Announced again while it downloads: nothing new.
    manager().checkUpdate();
    runFrames(3);
    EXPECT_THAT(server.requests("/api/activity"), SizeIs(2));
    EXPECT_THAT(server.requests("/files/events/7.zip"), SizeIs(1));
    EXPECT_THAT(reported("EVT_download_start"), SizeIs(1));

    // The clock moves while the download is held, which is what makes the reported duration 5.
    Clock::shared().advance(5);
    server.release();
    runFrames(6);
    EXPECT_EQ(asset->st, EventAsset::Ready);
    // A package lives in a folder named after its id, with the zip beside it until the unpacking
    // is done: "7/a/b.png" and "7.zip".
    EXPECT_EQ(asset->getPath("a/b.png"), cacheFolder + "7/a/b.png");
    EXPECT_EQ(readFile(asset->getPath("a/b.png")), "not a png");
    EXPECT_TRUE(std::filesystem::is_directory(cacheFolder + "7/a"));
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "7.zip"));
    ASSERT_THAT(reported("EVT_download_success"), SizeIs(1));
    EXPECT_EQ(reported("EVT_download_success")[0]["evt_id"], 7);
    EXPECT_EQ(reported("EVT_download_success")[0]["duration"], 5);
    EXPECT_THAT(listFile(), ElementsAre(recordOf(7, url, EventAsset::Ready)));

    // No update is asked for before `getFirstAsset`, so what it finds can only come from the saved
    // list. The asset is looked up anew, and the pointer from before the restart is not used
    // again.
    restartEngine();
    server.clearRequests();
    EventAsset* again = manager().getFirstAsset();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(recordOf(again->id, again->resource, again->st), recordOf(7, url, EventAsset::Ready));
    manager().checkUpdate();
    runFrames(3);
    EXPECT_THAT(server.requests("/files/events/7.zip"), IsEmpty()) << "a ready package stays as it is";

    // The file is moved, not copied: afterwards its relative name resolves to the permanent folder
    // and the old path is gone.
    manager().moveToPermanentStorage(*again, "a/b.png");
    EXPECT_EQ(Files::shared().fullPath("a/b.png"), config.writableFolder + "event_permanent/a/b.png");
    EXPECT_FALSE(std::filesystem::exists(again->getPath("a/b.png")));
}

TEST_F(EventAssetsTest, AnEventThatTheServerDisablesLosesItsFilesAndItsPlaceInTheList) {
    publishEvent(7, kPackage);
    const std::string other = publishEvent(8, kPackage);
    checkAndSettle();
    ASSERT_THAT(manager().getAssets(), SizeIs(2));
    EventAsset* disabled = manager().findAssetById(7);
    // The manager drops its asset when the event is disabled. This reference keeps the object
    // alive, so its state can still be read afterwards.
    const RefPtr<EventAsset> held = disabled;

    // Replaces the announcement of 7 and leaves that of 8 in place, so only one of the two may
    // disappear.
    publishEvent(7, kPackage, 0);
    checkAndSettle();
    EXPECT_EQ(held->st, EventAsset::Removed);
    EXPECT_EQ(manager().findAssetById(7), nullptr);
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "7"));
    EXPECT_THAT(listFile(), ElementsAre(recordOf(8, other, EventAsset::Ready)));
    EXPECT_THAT(reported("EVT_download_start"), SizeIs(2)) << "a disabled event is not downloaded";
}

TEST_F(EventAssetsTest, AnEventRemovedWhileItIsUnpackedStaysRemoved) {
    publishEvent(7, kPackage);
    manager().checkUpdate();
    // The reply, then the download, whose end queues the unpacking.
    runFrames(2);
    const RefPtr<EventAsset> asset = manager().findAssetById(7);
    ASSERT_NE(asset, nullptr);
    // These two checks pin the moment: the zip has arrived but nothing is unpacked. If the work
    // were spread over the frames differently, the test would stop here and not pass without
    // having met its case.
    ASSERT_TRUE(std::filesystem::exists(cacheFolder + "7.zip"));
    ASSERT_FALSE(std::filesystem::exists(cacheFolder + "7"));

    manager().removeAsset(asset);
    // Time for the queued unpacking to run. It must neither create the folder again nor turn the
    // state from Removed to Ready.
    runFrames(3);
    EXPECT_EQ(asset->st, EventAsset::Removed);
    EXPECT_EQ(manager().getFirstAsset(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "7"));
    EXPECT_THAT(listFile(), IsEmpty());
}

TEST_F(EventAssetsTest, AFailedDownloadIsRetriedFromTheAddressThatTheServerNowGives) {
    // An address under which nothing was published, so the download itself fails, before any
    // unpacking.
    const std::string missing = server::publicUrl("/files/events/9.zip");
    announce(9, missing);
    checkAndSettle();
    EventAsset* asset = manager().findAssetById(9);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->st, EventAsset::Failed);
    ASSERT_THAT(reported("EVT_download_fail"), SizeIs(1));
    EXPECT_EQ(reported("EVT_download_fail")[0]["evt_id"], 9);
    EXPECT_THAT(reported("EVT_download_fail")[0]["err"].get<std::string>(), testing::Not(IsEmpty()));
    EXPECT_THAT(listFile(), ElementsAre(recordOf(9, missing, EventAsset::Failed)));
    log.takeErrors();

    // The suffix gives the package another address, "/files/events/9-2.zip", so a retry that still
    // used the old one would fail again.
    const std::string corrected = publishZip(9, zipOf(kPackage), "-2");
    announce(9, corrected);
    checkAndSettle();
    // The same object is reused: it takes over the new address, and the list keeps one record for
    // the id, not two.
    EXPECT_EQ(manager().findAssetById(9), asset);
    EXPECT_EQ(asset->resource, corrected);
    EXPECT_EQ(asset->st, EventAsset::Ready);
    EXPECT_THAT(listFile(), ElementsAre(recordOf(9, corrected, EventAsset::Ready)));
    EXPECT_THAT(server.requests("/files/events/9-2.zip"), SizeIs(1));
}

TEST_F(EventAssetsTest, APackageWithAnEntryThatWouldLeaveItsFolderIsRefusedWhole) {
    // A step up at the start, one hidden behind a folder, an absolute path, backslashes as
    // separators, and a bare step up.
    const std::string names[] = {"../x", "a/../../x", "/x", "a\\..\\..\\x", ".."};
    int id = 20;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A new id for each name, 21 to 25, gives each package a folder of its own. The harmless
        // entry comes first, so its absence later shows that it does not survive the refusal of
        // the one after it.
        publishEvent(++id, {{"first.txt", "fine"}, {name, "escaped"}});
        checkAndSettle();
        expectUnpackingFails(id);
        EXPECT_FALSE(std::filesystem::exists(cacheFolder + std::to_string(id) + "/first.txt"));
    }
    // The search covers more than the event's own folder because an escaped file would land
    // outside it: for id 21, "event_cache/21/../x" is "event_cache/x".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config.writableFolder)) {
        EXPECT_NE(entry.path().filename(), "x") << entry.path();
    }
}

TEST_F(EventAssetsTest, AnEntryThatFailsItsChecksumOrCannotBeWrittenWholeFailsTheUnpacking) {
    // The checksum of the one entry, as the central directory gives it, no longer fits.
    std::string damaged = zipOf({{"data.bin", std::string(1000, 'd')}});
    // The data is a run of one letter, so the first match is the header in the central directory.
    // The checksum starts 16 bytes into that header, after the 4 bytes of the signature and six
    // fields of 2 bytes. Flipping some of its bits is certain to change it.
    const size_t central = damaged.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    damaged[central + 16] ^= 0x5a;
    announce(31, publishZip(31, damaged));
    checkAndSettle();
    expectUnpackingFails(31);
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "31/data.bin"));
    EXPECT_TRUE(std::filesystem::exists(cacheFolder + "31.zip")) << "the zip stays";

    // It comes small, but unpacks larger than the disk will take.
    publishEvent(32, {{"small.txt", "fine"}, {"large.bin", std::string(200'000, 'l')}});
    {
        // The 200,000 equal letters compress well below the limit, so the download succeeds and
        // only writing the unpacked file goes over it. The block ends the limit before the checks
        // run.
        const FileSizeLimit limit(100'000);
        checkAndSettle();
    }
    expectUnpackingFails(32);
    // Unlike a refused name, a failed write leaves the entries unpacked before it. Only the
    // incomplete file is gone.
    EXPECT_EQ(readFile(cacheFolder + "32/small.txt"), "fine");
    EXPECT_FALSE(std::filesystem::exists(cacheFolder + "32/large.bin"));
}

TEST_F(EventAssetsTest, TheListOfAnEarlierRunTurnsItsUnfinishedDownloadsIntoFailures) {
    const Json list = {{"assets",
                        {recordOf(1, "u1", EventAsset::Downloading), recordOf(2, "u2", EventAsset::Ready),
                         recordOf(3, "u3", EventAsset::Ready)}}};
    // The list has to be on disk before this test first asks the manager for anything.
    server::replaceFile(cacheFolder + "assets.json", asText(toMsgPack(list)));
    EXPECT_EQ(manager().findAssetById(1)->st, EventAsset::Failed);
    // The failed first record is passed over, and `getAssets` likewise gives only the ready ones,
    // in the order of the list.
    EXPECT_EQ(manager().getFirstAsset(), manager().findAssetById(2));
    EXPECT_EQ(manager().findAssetByUrl("u3"), manager().findAssetById(3));
    EXPECT_THAT(manager().getAssets(), ElementsAre(manager().findAssetById(2), manager().findAssetById(3)));
}

TEST(EventPathsTest, TheParentOfAPathIsWhatComesBeforeItsLastSeparator) {
    // Both kinds of slash count as separators. A path with none comes back unchanged, one whose
    // only separator is at the start gives an empty text, and a separator at the end counts too,
    // so "/x/y/" loses just that.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b/c", "a/b"}, {"/abc", ""}, {"abc", "abc"}, {"a\\b", "a"}, {"/x/y/", "/x/y"}};
    for (const auto& [path, parent] : cases) EXPECT_EQ(basename(path), parent) << path;
}

}  // namespace
}  // namespace tests
