/*
 * Builds zip files as assets, opens them and checks names, folder listings and content. Opening
 * reads the directory of entries, and content is verified only when an entry is read. An archive
 * can therefore open well and still fail later, with one log line in either case.
 */
#include <cstring>

#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Zips.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ZipArchiveTest : public EngineTest {
protected:
    /// Writes the asset "test.zip" and returns its bytes.
    Bytes makeZip(const ZipEntries& entries) {
        writeZip(config.assetFolder + "test.zip", entries);
        return Files::shared().read("test.zip").value();
    }
};

TEST_F(ZipArchiveTest, EntriesAreReadByNameAndListedByFolder) {
    const std::string large(300'000, 'x');
    makeZip({{"sfx/z.mp3", large}, {"sfx/sub/b", "b"}, {"sfx/sub/c", "c"}, {"sfx2/", ""}, {"sfx/é", ""}});
    const auto archive = ZipArchive::fromFile("test.zip");
    ASSERT_TRUE(archive);

    EXPECT_THAT(archive->names(), ElementsAre("sfx/z.mp3", "sfx/sub/b", "sfx/sub/c", "sfx2/", "sfx/é"));
    // Only direct children are listed. "sub/" stands once for its two entries, and "sfx2/" does
    // not count as part of "sfx".
    EXPECT_THAT(archive->list("sfx"), ElementsAre("z.mp3", "sub/", "é"));
    EXPECT_THAT(archive->list(""), ElementsAre("sfx/", "sfx2/"));
    EXPECT_THAT(archive->list("sfx2/"), IsEmpty());
    EXPECT_FALSE(archive->hasUnsafeNames());
    EXPECT_EQ(archive->read("sfx/sub/b"), Bytes{'b'});
    EXPECT_EQ(archive->read("sfx/é"), Bytes());
    // Names are matched by exact case.
    EXPECT_EQ(archive->read("sfx/Z.mp3"), std::nullopt);
    EXPECT_FALSE(ZipArchive::fromFile("missing.zip"));

    const std::string unpacked = config.writableFolder + "z.mp3";
    // The entry goes to the file in chunks, and the result of readChunks decides whether the file
    // is kept.
    EXPECT_TRUE(Files::shared().writeChunks(
        unpacked, [&](const ChunkSink& sink) { return archive->readChunks("sfx/z.mp3", sink); }));
    EXPECT_EQ(Files::shared().readText(unpacked), large);
}

TEST_F(ZipArchiveTest, NamesThatClimbOutAreLeftOut) {
    // A part that is exactly ".." drops the entry, with a backslash counting as a separator, and
    // so does a leading slash. "..e" only begins with two dots and stays.
    makeZip(
        {{"../a", ""}, {"/b", ""}, {"sfx/../../c", ""}, {"sfx/..", ""}, {"sfx/..\\d", ""}, {"sfx/..e", ""}});
    const auto archive = ZipArchive::fromFile("test.zip");
    EXPECT_TRUE(archive->hasUnsafeNames());
    EXPECT_THAT(archive->names(), ElementsAre("sfx/..e"));
    EXPECT_THAT(archive->list("sfx/"), ElementsAre("..e"));
    EXPECT_EQ(archive->read("../a"), std::nullopt);
}

TEST_F(ZipArchiveTest, ADamagedArchiveFailsWithOneLogLine) {
    const Bytes whole = makeZip({{"a", "content"}});
    // Nothing, plain noise, and a zip without its last 30 bytes. The record that leads to the
    // directory stands at the end of a zip, so the cut damages it.
    for (const Bytes& content : {Bytes(), Bytes(500, 'x'), Bytes(whole.begin(), whole.end() - 30)}) {
        writeAsset("bad.zip", content);
        EXPECT_FALSE(ZipArchive::fromFile("bad.zip"));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.zip")));
    }
}

TEST_F(ZipArchiveTest, AnEntryWithAFalseChecksumOrSizeFailsWithOneLogLine) {
    // Offsets into an entry's record in the central directory.
    constexpr size_t kChecksum = 16, kSize = 24;
    const Bytes whole = makeZip({{"a", std::string(200'000, 'x')}});
    // A false checksum, then a size that is too small, one byte too large (200,001 for 200,000),
    // and about 4 GB.
    for (const auto& [field, lie] : std::vector<std::pair<size_t, uint32_t>>{
             {kChecksum, 1}, {kSize, 10}, {kSize, 200'001}, {kSize, 0xF000'0000}}) {
        Bytes content = whole;
        // The signature marks an entry in the central directory. With a single entry, the last
        // match is its record, and the four bytes at the field's offset are overwritten there.
        std::memcpy(&content[asText(whole).rfind("PK\1\2") + field], &lie, sizeof lie);
        writeAsset("bad.zip", content);
        const auto archive = ZipArchive::fromFile("bad.zip");
        // Opening still succeeds, as the false value shows only when the entry is read.
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->read("a"), std::nullopt) << lie;
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.zip")));
    }
}

}  // namespace
}  // namespace tests
