/*
 * Checks bspatch() from the decoding of single numbers up to the rebuilding of a large file, and
 * its refusal of broken patches. apply() writes the patch to disk, passes the old data from memory
 * and returns 0 for success or -1 for failure, and result() then reads the output file. Bad
 * patches are made either by changing bytes of a good one or by encoding steps that do not add up,
 * and neither kind may touch an existing output file.
 */
#include "Classes/model/packages/bspatch.h"
#include "engine/io/Files.h"
#include "server/PatchWriter.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using server::encodePatch;
using testing::ElementsAre;
using testing::StartsWith;
using namespace std::string_literals;

namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

/// With these bytes in place of its own, from `offset` on.
std::string overwritten(std::string patch, size_t offset, const std::string& bytes) {
    // As many bytes are replaced as are given, so the fields behind them keep their place.
    return patch.replace(offset, bytes.size(), bytes);
}

class PatchTest : public tests::EngineTest {
protected:
    int apply(const std::string& old, const std::string& patch, int64_t maxNewSize = kLargest) {
        Files::shared().write(patchPath, asBytes(patch));
        return bspatch(old.data(), std::ssize(old), newPath.c_str(), patchPath.c_str(), maxNewSize);
    }

    std::optional<std::string> result() const { return Files::shared().readText(newPath); }

    const std::string patchPath = Files::shared().writablePath() + "patch";
    const std::string newPath = Files::shared().writablePath() + "new";
};

TEST_F(PatchTest, NumbersAreSignAndMagnitude) {
    // The eight bytes run from lowest to highest, and the top bit of the last is the sign: 0x81 +
    // 0x02 * 256 = 0x281. Minus zero is plain 0, and the lowest value possible is -(2^63 - 1).
    EXPECT_EQ(compute_value("\x81\x02\0\0\0\0\0\0"), 0x281);
    EXPECT_EQ(compute_value("\x05\0\0\0\0\0\0\x80"), -5);
    EXPECT_EQ(compute_value("\0\0\0\0\0\0\0\x80"), 0);
    EXPECT_EQ(compute_value("\xff\xff\xff\xff\xff\xff\xff\xff"), -kLargest);
}

TEST_F(PatchTest, StepsAddCopyAndMoveInsideAndOutsideTheOldData) {
    // Skips to "cd", goes back to one before the start, and then on to the last byte.
    const std::string patch = encodePatch({.newSize = 8,
                                           .steps = {{0, 0, 2}, {2, 2, -5}, {2, 0, 4}, {2, 0, 0}},
                                           .diff = "\x01\xff<\0\0>"s,
                                           .extra = "XY"});
    // A step is add, copy, seek. From 2, "cd" plus 01 and ff gives "dc", then "XY" is copied and
    // the position becomes 4 - 5 = -1. There '<' has no old byte and stands alone, and 'a'
    // follows. The seek from 1 to 5 reaches 'f', and '>' lies past the end.
    EXPECT_EQ(apply("abcdef", patch), 0);
    EXPECT_EQ(result(), "dcXY<af>");

    // The magic and three zero numbers are a complete patch for an empty file, with no compressed
    // data needed.
    EXPECT_EQ(apply("abcdef", "BSDIFF40" + std::string(24, '\0')), 0);
    EXPECT_EQ(result(), "");
}

TEST_F(PatchTest, ALargeFileIsRebuilt) {
    std::string old, wanted;
    for (int i = 0; i < 30'000; ++i) old += std::to_string(i);
    for (int i = 0; i < 60'000; ++i) wanted += std::to_string(i % 7 == 0 ? i + 1 : i);
    // The limit equals the size of the result, which is still allowed.
    EXPECT_EQ(apply(old, server::makePatch(old, wanted), std::ssize(wanted)), 0);
    EXPECT_TRUE(result() == wanted);
}

TEST_F(PatchTest, ACorruptOrHostilePatchLeavesTheOutputAlone) {
    const std::string good = encodePatch({4, {{2, 2, 0}}, "ab", "cd"});
    const std::string largest = "\xff\xff\xff\xff\xff\xff\xff\x7f";
    // These steps do nothing, and the one added after them completes the file. The patch is
    // refused for its idle steps alone, not for a wrong size.
    std::vector<server::PatchStep> idling(5000);
    idling.push_back({0, 1, 0});
    // The offsets follow the header: magic from 0, control length from 8, diff length from 16, new
    // size from 24, and the control block from 32. Bytes 15 and 31 are the top bytes of their
    // numbers, so 0x80 there sets the sign.
    const std::pair<const char*, std::string> cases[] = {
        {"short header", good.substr(0, 31)},
        {"magic", overwritten(good, 7, "1")},
        {"negative control length", overwritten(good, 15, "\x80")},
        {"negative size", overwritten(good, 31, "\x80")},
        {"diff offset overflows", overwritten(good, 8, largest)},
        {"extra offset overflows", overwritten(good, 16, largest)},
        {"not compressed", overwritten(good, 32, "garbage")},
        {"cut short", good.substr(0, good.size() - 20)},
        {"huge size", encodePatch({kLargest, {{2, 2, 0}}, "ab", "cd"})},
        {"huge step", encodePatch({kLargest, {{kLargest, kLargest, 0}}, "ab", "cd"})},
        {"adds too much", encodePatch({1, {{2, 0, 0}}, "ab", ""})},
        {"copies too much", encodePatch({3, {{2, 2, 0}}, "ab", "cd"})},
        {"negative add", encodePatch({1, {{-1, 1, 0}}, "ab", "cd"})},
        {"negative copy", encodePatch({1, {{1, -1, 0}}, "ab", "cd"})},
        {"too little diff", encodePatch({4, {{3, 1, 0}}, "ab", "cd"})},
        {"seek overflows", encodePatch({2, {{1, 0, kLargest}, {1, 0, 0}}, "ab", ""})},
        {"add overflows", encodePatch({2, {{0, 0, kLargest}, {2, 0, 0}}, "ab", ""})},
        {"idles", encodePatch({1, idling, "", "c"})},
    };
    // The old content shows whether a failing patch has opened or emptied the output.
    Files::shared().write(newPath, asBytes("before"));
    for (const auto& [name, patch] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(apply("old", patch), -1);
        EXPECT_EQ(result(), "before");
        EXPECT_THAT(log.takeErrors(), ElementsAre(patchPath + " Corrupt patch"));
    }

    // The good patch makes 4 bytes, so a limit of 3 refuses it and a limit of 4 lets it through.
    EXPECT_EQ(apply("old", good, 3), -1);
    EXPECT_THAT(log.takeErrors(), ElementsAre(patchPath + " Corrupt patch"));
    EXPECT_EQ(apply("old", good, 4), 0);
}

TEST_F(PatchTest, FilesThatCannotBeOpenedFail) {
    // No patch has been written yet, so this fails on reading it. In the second case the patch is
    // good, but a folder stands where the output should go.
    EXPECT_EQ(bspatch("old", 3, newPath.c_str(), patchPath.c_str()), -1);
    Files::shared().createFolder(newPath);
    EXPECT_EQ(apply("old", server::makePatch("old", "new")), -1);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(StartsWith(patchPath + " No such file"), StartsWith("Cannot write " + newPath)));
}

}  // namespace
