/*
 * Runs the shared downloader against a test server and checks what it asks for, what it answers
 * and what it leaves on disk. publish puts a build on the server and returns its entry; load asks
 * for that entry, waits and hands back the answers. asked, cached, files and events then show the
 * requests, the valid copy, the stored files and the reported events. With an older copy at hand
 * the downloader tries a patch first and falls back to the full package. restartEngine begins a
 * new run over the same files, so it shows what was really saved.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "Classes/model/levels/PuzzleDownloader.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/packages/VerifiedFiles.h"
#include "engine/io/Files.h"
#include "server/PatchWriter.h"
#include "tests/support/OnlineTest.h"

using namespace engine;
using server::Damage;
using server::levelPatchPath;
using server::levelPath;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum PuzzleLoadResult;

namespace {

constexpr int kId = 7;
constexpr char kPatchQueries[] = "/api/puzzles/dataWithPatch/*";

// Asked for anew at each use, so no test holds a reference across restartEngine.
PuzzleDownloader& downloader() {
    return PuzzleDownloader::shared();
}

/// The downloader never opens a package. All builds have one size, so only a digest tells them apart.
std::string contentOf(int build) {
    // The equal sizes hold for builds of one digit; build 10 would be a byte longer.
    return "the package of build " + std::to_string(build);
}

RefPtr<Puzzle> puzzleOf(const Json& entry) {
    auto puzzle = makeRef<Puzzle>();
    from_json(entry, *puzzle);
    return puzzle;
}

// The entry keeps its own digest but takes the other's address, so two builds claim the same URL.
Json withAddressOf(const Json& other, Json entry) {
    entry["data"]["resource"] = other["data"]["resource"];
    return entry;
}

class PuzzleDownloaderTest : public tests::OnlineTest {
protected:
    Json publish(int build, int id = kId) { return publishLevel(id, build, contentOf(build)); }

    PuzzleDownloader::Callback note() {
        return [this](PuzzleLoadResult result) { results.push_back(result); };
    }

    // Clears the requests but not the events, which add up over a test. The puzzle is released
    // before the wait, so the downloader must keep what it needs of it.
    std::vector<PuzzleLoadResult> load(const Json& entry) {
        server.clearRequests();
        downloader().loadPuzzle(puzzleOf(entry).get(), note());
        wait(1.5f);
        // Also empties the list. An answer that came late would turn up in the next load.
        return std::exchange(results, {});
    }

    /// Since the last `load` began.
    std::vector<std::string> asked(const std::string& pattern = "*") const {
        std::vector<std::string> targets;
        for (const server::Request& request : server.requests(pattern)) targets.push_back(request.target);
        return targets;
    }

    /// The content of the picture's valid copy.
    static std::optional<std::string> cached(int id = kId) {
        const CachedVersion* version = downloader().findCachedVersion(id);
        // A version that was not found is null and must count as invalid here, as the next line
        // follows the pointer.
        if (!downloader().isCacheValid(version)) return std::nullopt;
        return Files::shared().readText(version->getContentFile());
    }

    static std::vector<std::string> files() { return Files::shared().list(PuzzleStore::getCacheDir(kId)); }

    /// Restarts as an app that comes with this entry, and with its package if `withPackage`.
    void installApp(const Json& entry, bool withPackage = true) {
        // The files must be in place before the restart. Without the package, the app lists a
        // build that it does not carry.
        const auto puzzle = puzzleOf(entry);
        writeAsset("data/puzzles", qelvar::toMsgPack({{"puzzles", Json::array({entry})}}));
        if (withPackage) writeAsset(puzzle->getBuiltinFile(), contentOf(puzzle->buildNumber));
        restartEngine();
    }

    /// The parameters of each event of this name so far.
    std::vector<Json> events(const std::string& name) {
        std::vector<Json> found;
        for (const Json& args : javaCalls("onThinkingEvent")) {
            // The second argument is itself JSON inside a string, so it is parsed once more.
            if (args[0] == name) found.push_back(Json::parse(args[1].get<std::string>()));
        }
        return found;
    }

    const std::string versionsFile = Files::shared().writablePath() + "versions.dat";
    std::vector<PuzzleLoadResult> results;
};

// True when merging the members into the value changes nothing, that is, when it already has each
// of them with the same content. Other members are ignored: {"pId": 7, "patch": true} holds
// {"patch": true}.
MATCHER_P(Holds, members, "") {
    Json merged = arg;
    merged.update(members);
    return merged == arg;
}

TEST_F(PuzzleDownloaderTest, ALevelIsDownloadedThenPatchedThenRecoveredFromABadPatch) {
    EXPECT_THAT(load(publish(1)), ElementsAre(Downloaded));
    EXPECT_THAT(asked(), ElementsAre(levelPath(kId, 1)));
    EXPECT_EQ(cached(), contentOf(1));

    downloader().preloadPuzzle(puzzleOf(publish(2)).get(), note());
    // No time has passed, so an outdated copy is reported as Cached straight away. The load that
    // follows does fetch build 2.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(Cached));
    EXPECT_THAT(load(publish(2)), ElementsAre(Downloaded));
    EXPECT_THAT(asked(), ElementsAre("/api/puzzles/dataWithPatch/7?build=1", levelPatchPath(kId, 1, 2)));
    EXPECT_EQ(cached(), contentOf(2));
    EXPECT_THAT(files(), SizeIs(1));

    server.addFault("/patches/*", {.damage = Damage::Garbled});
    EXPECT_THAT(load(publish(3)), ElementsAre(Downloaded));
    // A bad patch costs three requests: the query, the patch and then the full package.
    EXPECT_THAT(asked(), ElementsAre(HasSubstr("build=2"), levelPatchPath(kId, 2, 3), levelPath(kId, 3)));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Corrupt patch")));
    EXPECT_EQ(cached(), contentOf(3));

    const auto patched = [](bool patch) { return Holds(Json{{"pId", kId}, {"patch", patch}}); };
    // Build 1 in full, build 2 as a patch, then build 3 as a patch and again in full make four
    // starts. The one bad patch reports two failures.
    EXPECT_THAT(events("Puzzle_DL_start"), SizeIs(4));
    EXPECT_THAT(events("Puzzle_DL_succ"), ElementsAre(patched(false), patched(true), patched(false)));
    EXPECT_THAT(events("Puzzle_DL_fail"), ElementsAre(Holds(Json{{"reason", "patch fail"}, {"patch", true}}),
                                                      Holds(Json{{"reason", "corrupt"}})));

    // No patch is tried again in this run.
    const Json entry = publish(4);
    EXPECT_THAT(load(entry), ElementsAre(Downloaded));
    EXPECT_THAT(asked(), ElementsAre(levelPath(kId, 4)));

    restartEngine();
    // The answer now comes from the list on disk, read by the new run.
    EXPECT_THAT(load(entry), ElementsAre(Cached));
    EXPECT_THAT(files(), ElementsAre(puzzleOf(entry)->getStorageFile()));
    // No file named with bare 32 hex digits may be left in the writable folder.
    EXPECT_THAT(Files::shared().list(Files::shared().writablePath()),
                testing::Not(testing::Contains(testing::MatchesRegex(".*/[0-9a-f]{32}"))));
    const Json& data = entry["data"];
    const Json record = {{"id", kId},          {"v", 4},
                         {"builtin", false},   {"url", data["resource"]},
                         {"md5", data["md5"]}, {"size", data["size"]}};
    EXPECT_EQ(qelvar::parseMsgPackFile(versionsFile), (Json{{"v", Json::array({record})}}));
}

TEST_F(PuzzleDownloaderTest, AReplyThatNamesNoPatchLeadsToTheFullDownload) {
    int build = 1;
    load(publish(build));
    // A server error, a reply that is no object, one without a patch and one whose address is no
    // text. Unlike a corrupt patch, none of these stops the next load from asking for a patch
    // again.
    for (server::Fault fault : {server::Fault{.status = 500},
                                {.body = "[1]"},
                                {.body = R"({"payload": {}})"},
                                {.body = R"({"payload": {"patch": {"resource": 5}}})"}}) {
        server.addFault(kPatchQueries, fault);
        EXPECT_THAT(load(publish(++build)), ElementsAre(Downloaded));
        EXPECT_THAT(asked(), ElementsAre(HasSubstr("dataWithPatch"), levelPath(kId, build)));
    }
}

TEST_F(PuzzleDownloaderTest, AFailedDownloadTellsAFullDiskFromAnyOtherCause) {
    const Json entry = publish(1);
    // The download is written to this temporary path. The link leads it to /dev/full, where each
    // write fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", candidatePath(puzzleOf(entry)->getStorageFile()) + ".tmp");
    EXPECT_THAT(load(entry), ElementsAre(StorageFull));
    EXPECT_THAT(events("Puzzle_DL_fail"), ElementsAre(Holds(Json{{"code2", 640}, {"patch", false}})));

    // A missing file, a reply cut short and a wrong content all give Failed after a single
    // request, with no second try.
    for (server::Fault fault : {server::Fault{.status = 404}, {.damage = Damage::Cut}, {.body = "other"}}) {
        server.addFault("/files/*", fault);
        EXPECT_THAT(load(entry), ElementsAre(Failed));
        EXPECT_THAT(asked(), SizeIs(1));
    }
    EXPECT_EQ(downloader().findCachedVersion(kId), nullptr);
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(PuzzleDownloaderTest, AGoodCopyOutlivesAFailedUpdateEvenAtTheSameAddress) {
    const Json first = publish(1);
    load(first);
    const Json second = withAddressOf(first, publish(2));

    // This patch is well formed and applies without complaint but yields build 9, which has the
    // right size. Just the digest can show that it is wrong.
    server.addFault("/patches/*", {.body = server::makePatch(contentOf(1), contentOf(9)), .times = 1});
    server.addFault("/files/*", {.damage = Damage::Garbled, .times = 1});
    EXPECT_THAT(load(second), ElementsAre(Failed));
    // The query, the patch and the full package were all tried before the load gave up, and the
    // old copy is still valid.
    EXPECT_THAT(asked(), SizeIs(3));
    EXPECT_EQ(cached(), contentOf(1));

    // A new run may try patches again. The faults were good for one use each, so the patch now
    // succeeds without a full download.
    restartEngine();
    EXPECT_THAT(load(second), ElementsAre(Downloaded));
    EXPECT_THAT(asked("/files/*"), IsEmpty());
    EXPECT_EQ(cached(), contentOf(2));
}

TEST_F(PuzzleDownloaderTest, ACopyThatSpoilsItsPatchIsDeleted) {
    const Json first = publish(1);
    load(first);
    // Build 9 has the same size as build 1, so the damage does not show until the patch made for
    // build 1 gives a wrong result.
    Files::shared().write(puzzleOf(first)->getStorageFile(), asBytes(contentOf(9)));
    server.addFault("/files/*", {.status = 500});
    EXPECT_THAT(load(publish(2)), ElementsAre(Failed));
    // The copy itself was bad, so it is removed, unlike the good copy in the test before.
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(PuzzleDownloaderTest, TheOldCopyStaysWhenTheListCannotBeWritten) {
    load(publish(1));
    std::filesystem::rename(versionsFile, versionsFile + ".aside");
    // A folder in the list's place makes writing it fail. The load still succeeds, and this run
    // knows of build 2.
    std::filesystem::create_directory(versionsFile);
    const Json second = publish(2);
    EXPECT_THAT(load(second), ElementsAre(Downloaded));
    EXPECT_EQ(cached(), contentOf(2));

    // Brings back the list that names build 1. Its package must still be there, so it may not be
    // deleted before the new list is written.
    std::filesystem::remove(versionsFile);
    std::filesystem::rename(versionsFile + ".aside", versionsFile);
    restartEngine();
    EXPECT_EQ(cached(), contentOf(1));

    // The newer package still lies there, so a patch that fails costs no download.
    server.addFault("/patches/*", {.body = "garbage"});
    // The answer tells of the failed patch even though build 2 is now the valid copy.
    EXPECT_THAT(load(second), ElementsAre(PatchFailed));
    EXPECT_EQ(cached(), contentOf(2));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Cannot write"), HasSubstr("Corrupt patch")));
}

TEST_F(PuzzleDownloaderTest, TwoRunAtATimeAndThePlayersPictureGoesFirst) {
    // Replies are held back until release, so a download that has started keeps its slot.
    server.addFault("/files/*", {.held = true});
    for (const int id : {3, 2, 4, 1}) downloader().preloadPuzzle(puzzleOf(publish(1, id)).get(), note());
    downloader().loadPuzzle(puzzleOf(publish(1, 4)).get(), note());
    wait(0.6f);
    EXPECT_THAT(events("Puzzle_DL_start"), SizeIs(1));
    // After this longer wait there are two starts and not three, because both slots are taken.
    wait(2);
    EXPECT_THAT(events("Puzzle_DL_start"), SizeIs(2));

    downloader().loadPuzzle(puzzleOf(publish(1, 1)).get(), note());
    server.release();
    wait(2);
    // Picture 4 was requested third but goes first, since the player asked for it. Each picture
    // appears once, so a second request joins the download already waiting or running.
    EXPECT_THAT(asked(), ElementsAre(levelPath(4, 1), levelPath(1, 1), levelPath(2, 1), levelPath(3, 1)));
    // Four preloads and two loads give six answers from four downloads.
    EXPECT_EQ(results, std::vector(6, Downloaded));
}

TEST_F(PuzzleDownloaderTest, ACallbackMayAskForThePictureAgain) {
    const auto puzzle = puzzleOf(publish(1));
    server.addFault("/files/*", {.status = 500, .times = 1});
    server.addFault("/files/*", {.damage = Damage::Garbled, .times = 1});
    // Asks again from inside the callback until the answer is Cached. The downloader must be done
    // with the picture before it calls back, or the new request would be lost or mixed up with the
    // old one.
    const PuzzleDownloader::Callback insist = [&](PuzzleLoadResult result) {
        results.push_back(result);
        if (result != Cached) downloader().loadPuzzle(puzzle, insist);
    };
    downloader().loadPuzzle(puzzle, insist);
    wait(2);
    EXPECT_THAT(results, ElementsAre(Failed, Failed, Downloaded, Cached));
}

TEST_F(PuzzleDownloaderTest, ABuiltInPackageReplacesOnlyAnOlderOrBrokenCopy) {
    load(publish(2));
    // The app's build 1 is older than the downloaded build 2 and must not replace it.
    installApp(publish(1));
    EXPECT_EQ(cached(), contentOf(2));
    // This app lists build 3 without carrying its package, so build 2 has to stay.
    installApp(publish(3), false);
    EXPECT_EQ(cached(), contentOf(2));

    const Json third = publish(3);
    installApp(third);
    EXPECT_EQ(cached(), contentOf(3));
    EXPECT_THAT(files(), SizeIs(1));
    restartEngine();
    EXPECT_THAT(load(third), ElementsAre(Cached));
    // The restart found the copy made before and did not copy the package again.
    EXPECT_THAT(javaCalls("copyAssetToCache"), SizeIs(1));

    // Any download writes the list, and with it the built-in package's record.
    load(publish(1, kId + 1));
    // Cuts the copy short, and the next line makes copying fail. The content of build 3 must be
    // found all the same.
    std::filesystem::resize_file(files().at(0), 5);
    java.fixAnswer("copyAssetToCache", false);
    restartEngine();
    EXPECT_EQ(cached(), contentOf(3));

    // Build 4 arrives at the address of build 3, so the address alone does not show that the
    // package has changed.
    installApp(withAddressOf(third, publish(4)));
    EXPECT_EQ(cached(), contentOf(4));
}

TEST_F(PuzzleDownloaderTest, TheListIsReadWithCare) {
    const auto restartWith = [&](const Json& list) {
        Files::shared().write(versionsFile, qelvar::toMsgPack({{"v", list}}));
        restartEngine();
    };
    // An object stands where the array of records belongs, so no record may come of it.
    restartWith({{"id", kId}});
    EXPECT_EQ(downloader().findCachedVersion(kId), nullptr);

    writeAsset(PuzzleStore::getBuiltinFile("address"), "asset");
    // The first record has an impossible size and an address that is no text. It must count as
    // invalid without stopping the reading of the second. That one names a built-in package of 5
    // bytes, just the length of "asset", and is valid without a digest.
    restartWith({{{"id", 1}, {"size", -1}, {"url", 5}},
                 {{"id", 2}, {"size", 5}, {"url", "address"}, {"builtin", true}}});
    EXPECT_FALSE(downloader().isCacheValid(downloader().findCachedVersion(1)));
    EXPECT_EQ(cached(2), "asset");
}

}  // namespace
