/*
 * Covers small independent helpers: MD5 digests, shuffling, colour parsing and conversion, and
 * file names. The digest and shuffle tests run on the engine fixture, whose asset folder the file
 * digests read from; the others are plain function checks.
 */
#include <set>
#include <sstream>

#include "framework/util/Colors.h"
#include "framework/util/Md5.h"
#include "framework/util/Paths.h"
#include "framework/util/Shuffle.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace qelvar;

using SmallHelpersTest = tests::EngineTest;

TEST_F(SmallHelpersTest, DigestsComeInHexadecimalAndInBase64) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    writeAsset("abc.txt", "abc");
    EXPECT_EQ(computeMD5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(computeFileMD5("abc.txt"), computeMD5("abc"));
    // The two families report a missing file differently: computeFileMD5 gives an empty text,
    // fileMd5 an empty optional.
    EXPECT_EQ(computeFileMD5("missing.txt"), "");
    EXPECT_EQ(fileMd5("abc.txt"), md5("abc"));
    EXPECT_EQ(fileMd5("missing.txt"), std::nullopt);

    // init must discard the text given to the constructor. After that, "a" and "bc" fed separately
    // must equal "abc" fed at once. The digest is readable only after finalize, and from then on
    // update and a second finalize change nothing.
    MD5 digest("something else");
    digest.init();
    digest.update("a", 1);
    digest.update("bc", 2);
    EXPECT_EQ(digest.hexdigest(), "");
    digest.finalize().update("too late", 8);
    EXPECT_EQ((std::ostringstream() << digest.finalize()).str(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SmallHelpersTest, EachShuffleIsNewAndReachesEveryOrder) {
    std::set<std::string> orders;
    for (int round = 0; round < 100; ++round) {
        // Each round starts from the same order, so a generator seeded alike every time would give
        // one result 100 times. Three letters have 6 orders, and the chance that 100 fair rounds
        // miss one is below one in a million.
        std::string letters = "abc";
        qelvar::shuffle(letters.begin(), letters.end());
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(Colors, AreReadInThreeLengthsAndAreOtherwiseWhite) {
    // Three digits are doubled, so F80 reads as FF, 88, 00. With eight digits the first pair is
    // the alpha: 80 gives 128. A wrong length, a bad digit or a missing # gives white.
    const std::pair<const char*, Color> cases[] = {
        {"#F80", {255, 136, 0}},
        {"#0a1B2c", {10, 27, 44}},
        {"#80FF0000", {255, 0, 0, 128}},
        {"#12345", kWhite},
        {"#12345g", kWhite},
        {"123456", kWhite},
        {"#", kWhite},
        {"", kWhite},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(toColor4B(text), color) << text;
}

TEST(Colors, ConvertToLab) {
    const LabColor red = rgb2lab({1, 0, 0, 0.5f});
    EXPECT_NEAR(red.lightness, 53.23, 0.05);
    EXPECT_NEAR(red.a, 80.11, 0.05);
    EXPECT_NEAR(red.b, 67.22, 0.05);
    EXPECT_EQ(red.alpha, 0.5f);
    // This grey lies on the straight parts near black of both the sRGB and the lightness curve:
    // 0.02 / 12.92 is about 0.00155, and times 903.3 that is 1.4. The red above does not reach
    // these branches.
    EXPECT_NEAR(rgb2lab({0.02f, 0.02f, 0.02f}).lightness, 1.4, 0.01);
}

TEST(Paths, OnlyAFileInAFolderHasABaseName) {
    EXPECT_EQ(baseFileName("a/b/c.png"), "c.png");
    // These lack, in turn, a name after the slash, a folder, and a dot in the name; the last is
    // empty. Each gives an empty text.
    for (const char* path : {"a.b/", "c.png", "a/b", ""}) EXPECT_EQ(baseFileName(path), "") << path;
}

}  // namespace
