/*
 * Downloads from a loopback HTTP server and checks what lands in a cache folder and what the
 * callbacks report. The fixture holds network results back, so a finished transfer touches neither
 * target nor callbacks until a frame runs; settle() waits for the transfers first and runs the
 * frame second. Results gather in two vectors that stay in place when a test swaps in another
 * Downloader.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/net/Downloader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Peers.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using tests::LoopbackServer;

namespace {

class DownloaderTest : public tests::EngineTest {
protected:
    DownloaderTest() {
        Network::shared().holdResults();
        Files::shared().createFolder(cache);
        makeDownloader({});
    }

    void makeDownloader(DownloaderOptions options) {
        // The new downloader is built before the old one is destroyed, so both exist for a moment.
        // Callbacks belong to the object and have to be set again after each swap.
        downloader = std::make_unique<Downloader>(options);
        downloader->setOnSuccess([this](const DownloadTask& task) { finished.push_back(task); });
        downloader->setOnError([this](auto&, const DownloadError& error) { errors.push_back(error); });
    }

    void settle() {
        Network::shared().waitForTransfers(60s);
        runFrames();
    }

    std::vector<std::string> namesInCache() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cache)) {
            names.push_back(entry.path().filename());
        }
        // A directory_iterator promises no order, so sorting makes the names comparable with
        // ElementsAre.
        std::ranges::sort(names);
        return names;
    }

    std::string contentOf(const std::string& name) const {
        return Files::shared().readText(cache + name).value_or("missing");
    }

    const std::string cache = Files::shared().writablePath() + "cache/";
    LoopbackServer server;
    std::unique_ptr<Downloader> downloader;
    std::vector<DownloadTask> finished;
    std::vector<DownloadError> errors;
};

}  // namespace

TEST_F(DownloaderTest, AFileReplacesItsTargetOnlyWhenItIsWhole) {
    std::vector<std::string> heard;
    Network::shared().setObserver([&](const HttpRequest& request) { heard.push_back(request.url); });
    Files::shared().write(cache + "a", asBytes("old"));
    // A leftover temporary file must be overwritten, not appended to, or the final text would
    // begin with a million x.
    Files::shared().write(cache + "a.tmp", Bytes(1'000'000, 'x'));

    const std::string url = server.url("/redirect/302?to=/large");
    downloader->download({url, cache + "a", "7"});
    // The transfer is over after this wait, but no frame has run, so the old content must still
    // stand.
    Network::shared().waitForTransfers(60s);
    EXPECT_EQ(contentOf("a"), "old");
    EXPECT_THAT(finished, IsEmpty());

    runFrames();
    EXPECT_THAT(finished, ElementsAre(testing::FieldsAre(url, cache + "a", "7")));
    EXPECT_TRUE(contentOf("a") == LoopbackServer::largeText());
    EXPECT_THAT(namesInCache(), ElementsAre("a"));
    // The observer hears the address that was asked for, not the one the redirect led to.
    EXPECT_THAT(heard, ElementsAre(url));
}

TEST_F(DownloaderTest, AFailureLeavesTheTargetAsItWas) {
    constexpr int kCutShort = 18;
    constexpr int kTimedOut = 28;
    // A 206 counts as a failure despite being a 2xx status, since it announces part of a file. A
    // server's 640 is reported as 0, so it can't be mistaken for the 640 that a full disk gives in
    // the next test.
    const std::tuple<std::string, DownloadError::Code, int> cases[] = {
        {"/status/404", DownloadError::Status, 404},   {"/status/206", DownloadError::Status, 206},
        {"/status/640", DownloadError::Status, 0},     {"/cut", DownloadError::Transfer, kCutShort},
        {"/held", DownloadError::Transfer, kTimedOut},
    };
    Files::shared().write(cache + "a", asBytes("old"));
    for (const auto& [path, code, internalCode] : cases) {
        // The held answer alone gets the short limit; with 30 s the other cases can't turn into
        // timeouts just by being slow.
        makeDownloader({.timeout = internalCode == kTimedOut ? 1s : 30s});
        downloader->download({server.url(path), cache + "a"});
        settle();
        EXPECT_THAT(std::exchange(errors, {}),
                    ElementsAre(testing::FieldsAre(code, internalCode, testing::Not(IsEmpty()))))
            << path;
        EXPECT_EQ(contentOf("a"), "old");
        EXPECT_THAT(namesInCache(), ElementsAre("a"));
    }
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(DownloaderTest, OnlyAFullDiskGivesItsCode) {
    // The temporary name is the target plus ".tmp", so the download writes through this link into
    // /dev/full, where writes fail for lack of space.
    std::filesystem::create_symlink("/dev/full", cache + "full.tmp");
    std::filesystem::create_directory(cache + "folder");
    // Two steps up from the cache folder lead out of the writable folder as well.
    const std::string outside = cache + "../../outside";
    for (const std::string& path : {cache + "full", cache + "folder", outside}) {
        downloader->download({server.url("/large"), path});
    }
    settle();

    const auto isStorageError = [](int code) {
        return testing::FieldsAre(DownloadError::Storage, code, testing::_);
    };
    EXPECT_THAT(errors, ElementsAre(isStorageError(640), isStorageError(EISDIR), isStorageError(EPERM)));
    EXPECT_THAT(namesInCache(), ElementsAre("folder"));
    EXPECT_FALSE(Files::shared().exists(outside));
    EXPECT_THAT(log.takeErrors(), ElementsAre(testing::HasSubstr("rename")));
}

TEST_F(DownloaderTest, TasksWaitForAFreePlaceAndForTheirPath) {
    makeDownloader({.maxRunningTasks = 2, .temporarySuffix = ".part"});
    downloader->download({server.url("/text/first"), cache + "a"});
    downloader->download({server.url("/text/second"), cache + "a"});
    downloader->download({server.url("/text/b"), cache + "b"});
    downloader->download({server.url("/text/c"), cache + "new/folder/c"});
    // The second task for "a" waits for its path without taking a place, so "b" overtakes it and
    // fills the second one; "c" waits for a place.
    EXPECT_THAT(namesInCache(), ElementsAre("a.part", "b.part"));

    settle();
    EXPECT_THAT(finished, SizeIs(2));
    EXPECT_EQ(contentOf("a"), "first");
    settle();
    EXPECT_THAT(finished, SizeIs(4));
    EXPECT_EQ(contentOf("a"), "second");
    EXPECT_EQ(contentOf("new/folder/c"), "c");
}

TEST_F(DownloaderTest, ItCanBeDestroyedInsideItsOwnCallback) {
    makeDownloader({.maxRunningTasks = 2});
    // Both the task and the captured note are read after the reset, so they must survive the
    // downloader's destruction. A hundred characters are too many for the usual small-string
    // buffer, so the note lives on the heap.
    downloader->setOnSuccess([this, note = std::string(100, 'n')](const DownloadTask& task) {
        downloader.reset();
        finished.push_back({.storagePath = task.storagePath, .identifier = note});
    });
    downloader->download({server.url("/text/a"), cache + "a"});
    downloader->download({server.url("/text/b"), cache + "b"});
    downloader->download({server.url("/held"), cache + "c"});
    downloader->download({server.url("/text/d"), cache + "d"});
    settle();
    // A second round would expose a queued task that still started, or a late report for "b".
    settle();
    EXPECT_THAT(finished, SizeIs(1));
    EXPECT_THAT(namesInCache(), ElementsAre("a"));
}

TEST_F(DownloaderTest, DroppedTasksLeaveNothingAndDisturbNoSuccessor) {
    downloader->download({server.url("/large"), cache + "a"});
    // This destroys the first downloader in mid-transfer; its cleanup must not touch the file its
    // successor writes to the same path.
    makeDownloader({.timeout = 1h});
    downloader->download({server.url("/text/new"), cache + "a"});
    settle();
    EXPECT_EQ(contentOf("a"), "new");

    downloader->download({server.url("/held"), cache + "b"});
    restartEngine();
    EXPECT_THAT(namesInCache(), ElementsAre("a"));
    EXPECT_THAT(finished, SizeIs(1));
    EXPECT_THAT(errors, IsEmpty());
}
