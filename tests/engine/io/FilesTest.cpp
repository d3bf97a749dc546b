/*
 * Checks reading, writing, listing, moving and deleting files, directly and through the queue of
 * the I/O worker. Queued writes reach the disk on the worker, and their completions run on the
 * engine thread in a later frame, so tests first wait for the worker and then run a frame.
 * Relative paths are looked up in the assets and added folders, while changes are made below the
 * writable folder.
 */
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileSizeLimit.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

Bytes bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Keeps the worker busy for as long as it lives.
class BusyWorker {
public:
    BusyWorker() {
        IoWorker::shared().enqueue([released = _release.get_future().share()] { released.wait(); });
    }
    // Lets the waiting task finish. A test must end this object's scope before it calls
    // waitUntilIdle, which would otherwise never return.
    ~BusyWorker() { _release.set_value(); }

private:
    std::promise<void> _release;
};

class FilesTest : public EngineTest {
protected:
    static Files& files() { return Files::shared(); }
    // Counts files and folders at every depth straight from the disk, so it also sees temporary
    // files that list leaves out.
    std::ptrdiff_t entriesOnDisk() const { return std::distance(fs::recursive_directory_iterator(data), {}); }

    // Ends with a slash, so names are appended to it directly.
    const std::string data = files().writablePath();
};

TEST_F(FilesTest, RelativePathsNameAssetsAndThenTheAddedFolders) {
    writeAsset("a/both.txt", "asset");
    ASSERT_TRUE(files().createFolder(data + "extra/a"));
    files().write(data + "extra/a/both.txt", asBytes("extra"));
    files().write(data + "extra/a/only.txt", {});
    EXPECT_FALSE(files().exists("a/only.txt"));

    files().addSearchPath(data + "extra");
    EXPECT_EQ(files().readText("a/both.txt"), "asset");
    EXPECT_EQ(files().fullPath("a/only.txt"), data + "extra/a/only.txt");
    // An empty file reads as empty bytes, which is not the same as the nullopt for no file below.
    EXPECT_EQ(files().read("a/only.txt"), Bytes());
    EXPECT_EQ(files().size("a/both.txt"), 5);
    EXPECT_TRUE(files().changeTime("a/both.txt"));
    EXPECT_TRUE(files().isFolder("a"));

    // The last name holds a null character after the name of a real file. Cut off there, it would
    // find that file, so the whole length of 12 has to count. A folder such as "a" is no file
    // either.
    for (const std::string& noFile : {std::string("missing"), {}, {"a"}, {"a/both.txt\0x", 12}}) {
        EXPECT_EQ(files().size(noFile), -1) << noFile;
        EXPECT_EQ(files().read(noFile), std::nullopt) << noFile;
        EXPECT_EQ(files().fullPath(noFile), "") << noFile;
    }
}

TEST_F(FilesTest, TheWritableFolderIsPrivateAndListsFullPaths) {
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    files().createFolder(data + "b/deep/");
    files().append(data + "a", asBytes("one "));
    files().append(data + "a", asBytes("two"));

    // Folders are listed with a closing slash and without their content: "b/deep/" appears only
    // when "b" itself is listed.
    EXPECT_THAT(files().list(data), ElementsAre(data + "a", data + "b/"));
    EXPECT_THAT(files().list(data + "b"), ElementsAre(data + "b/deep/"));
    EXPECT_THAT(files().list(data + "missing"), IsEmpty());
    EXPECT_EQ(files().readText(data + "a"), "one two");
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentAndNothingElse) {
    const std::string path = data + "save";
    files().write(path, asBytes("old"));
    const Bytes large(100, 'x');
    std::optional<bool> queuedOutcome;
    {
        const FileSizeLimit limit(10);
        EXPECT_FALSE(files().write(path, large));
        EXPECT_EQ(errno, EFBIG);
        EXPECT_FALSE(files().append(path, large));
        files().queueWrite(path, large, [&](bool written) { queuedOutcome = written; });
        // The wait stays inside this block so that the queued write runs while the size limit
        // holds. Its outcome arrives only with the frame below.
        IoWorker::shared().waitUntilIdle();
    }
    EXPECT_THAT(log.takeErrors(), testing::AllOf(SizeIs(3), testing::Each(HasSubstr(path))));
    // The chunk goes through, but the callback then returns false, which must discard what was
    // written so far.
    EXPECT_FALSE(files().writeChunks(path, [&](const ChunkSink& sink) { return sink(large) && false; }));
    runFrames();

    EXPECT_EQ(queuedOutcome, false);
    EXPECT_EQ(files().readText(path), "old");
    // Only "save" is left, so no failed attempt leaves a temporary file behind.
    EXPECT_EQ(entriesOnDisk(), 1);
}

TEST_F(FilesTest, APathThatCannotBeWrittenIsReported) {
    files().createFolder(data + "folder");
    // Three ways to fail: the path is a folder, its parent folder does not exist, or it is
    // relative and so names no place for writing.
    for (const std::string& path : {data + "folder", data + "missing/file", std::string("asset")}) {
        EXPECT_FALSE(files().write(path, asBytes("x"))) << path;
        EXPECT_THAT(log.takeErrors(), SizeIs(1));
    }
    EXPECT_EQ(entriesOnDisk(), 1);
}

TEST_F(FilesTest, EveryCallSeesQueuedWritesWithoutWaitingForTheWorker) {
    files().createFolder(data + "folder");
    int completions = 0;
    const auto queue = [&](const std::string& name, std::string_view text) {
        files().queueWrite(data + name, bytes(text), [&](bool written) { completions += written; });
    };
    {
        // With the worker held up, no queued write can run before this block ends. A call that
        // waited for the worker would hang here, so each one has to take the queue into account
        // itself.
        const BusyWorker busy;
        queue("read", "first");
        queue("read", "second");
        // Another spelling of the same path has to find the queued content.
        EXPECT_EQ(files().readText(data + "folder/..//read"), "second");
        queue("replaced", "queued");
        // The direct write is the newer one, so the queued content must not replace it later.
        files().write(data + "replaced", asBytes("direct"));
        queue("removed", "x");
        EXPECT_TRUE(files().remove(data + "removed"));
        queue("source", "moved");
        queue("target", "overwritten");
        EXPECT_TRUE(files().rename(data + "source", data + "target"));
        queue("folder/listed", "x");
        EXPECT_THAT(files().list(data + "folder"), SizeIs(1));
        queue("folder/late", "x");
        EXPECT_TRUE(files().removeFolder(data + "folder/"));
    }
    IoWorker::shared().waitUntilIdle();
    EXPECT_EQ(completions, 0);
    runFrames();

    // Each of the 8 queued writes reports success, including those that were replaced, removed or
    // moved before the worker got to them.
    EXPECT_EQ(completions, 8);
    EXPECT_THAT(files().list(data), ElementsAre(data + "read", data + "replaced", data + "target"));
    EXPECT_EQ(files().readText(data + "replaced"), "direct");
    EXPECT_EQ(files().readText(data + "target"), "moved");
}

TEST_F(FilesTest, TheWorkerAndTheEngineThreadEachReadWhatTheyQueued) {
    const auto writeAndReadBack = [this](const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            files().queueWrite(data + name, bytes(std::to_string(i)));
            EXPECT_EQ(files().readText(data + name), std::to_string(i));
        }
    };
    // Each thread uses its own file name, so neither overwrites what the other is about to read.
    // The task refers to local variables, so the test has to wait for it before it returns.
    IoWorker::shared().enqueue([&] { writeAndReadBack("worker"); });
    writeAndReadBack("engine");
    IoWorker::shared().waitUntilIdle();
}

TEST_F(FilesTest, ARestartFinishesQueuedWritesAndClearsTemporaryFiles) {
    files().createFolder(data + "cache");
    // Stands for a write that was interrupted. list hides such a file, and the restart deletes it.
    std::ofstream(Files::temporaryPathFor(data + "cache/file")) << "cut short";
    EXPECT_THAT(files().list(data + "cache"), IsEmpty());
    // The write is queued by a task on the worker, so shutting down must also finish work that is
    // added while the queue empties.
    IoWorker::shared().enqueue([this] { files().queueWrite(data + "save", bytes("last")); });

    restartEngine();
    EXPECT_EQ(files().readText(data + "save"), "last");
    EXPECT_TRUE(fs::is_empty(data + "cache"));
}

TEST_F(FilesTest, NothingOutsideTheWritableFolderIsDeletedOrMoved) {
    writeAsset("art/a.png", "asset");
    const std::string sibling = folder.path() + "data2/";
    fs::create_directory(sibling);
    std::ofstream(sibling + "file") << "sibling";
    files().createFolder(data + "cache");
    files().write(data + "own", asBytes("own"));
    // The link lies inside the writable folder but leads to the assets, so comparing the beginning
    // of a path is not enough.
    fs::create_directory_symlink(config.assetFolder, data + "cache/link");

    for (const std::string& file :
         {std::string("art/a.png"), config.assetFolder + "art/a.png", data + "../assets/art/a.png",
          data + "cache/link/art/a.png", sibling + "file"}) {
        EXPECT_FALSE(files().remove(file)) << file;
        EXPECT_FALSE(files().rename(file, data + "taken")) << file;
        // The target of a move is checked as well as its source. "own" has to survive all of these
        // attempts, as the last listing shows.
        EXPECT_FALSE(files().rename(data + "own", file)) << file;
        EXPECT_THAT(log.takeErrors(), SizeIs(2));
    }
    // Besides places outside, these are other spellings of the writable folder itself, which must
    // not be removed, and paths that go through the link.
    for (const std::string& outside : {std::string("art"),
                                       {},
                                       sibling,
                                       data,
                                       data + ".",
                                       data + "..",
                                       data + "cache/../",
                                       data + "cache/link/art",
                                       data + "cache/link/."}) {
        EXPECT_FALSE(files().removeFolder(outside)) << outside;
    }
    EXPECT_FALSE(files().remove(data + "cache"));
    // Deletes the link together with the folder but does not follow it: the asset is still
    // readable below.
    EXPECT_TRUE(files().removeFolder(data + "cache"));

    EXPECT_THAT(files().list(data), ElementsAre(data + "own"));
    EXPECT_EQ(files().readText("art/a.png"), "asset");
    EXPECT_EQ(files().readText(sibling + "file"), "sibling");
}

}  // namespace
}  // namespace tests
