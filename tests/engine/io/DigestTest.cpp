/*
 * Compares MD5 digests of bytes and files, and long Base64 output, with known results.
 */
#include "engine/io/Digest.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

using DigestTest = EngineTest;

TEST_F(DigestTest, BytesAndFilesGiveTheKnownDigests) {
    EXPECT_EQ(toBase64(md5Of({})), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(toBase64(md5Of(asBytes("abc"))), "kAFQmDzST7DWlj99KOF/cg==");

    writeAsset("million", std::string(1'000'000, 'a'));
    EXPECT_EQ(toBase64(md5OfFile("million").value()), "dwfWrk4CfHDuoqk1wilvIQ==");
    EXPECT_EQ(md5OfFile("missing"), std::nullopt);
}

TEST_F(DigestTest, LongBase64IsPaddedOnlyAtItsEnd) {
    // 9001 bytes are 3000 groups of three, giving 12000 letters, and one byte over, which gives
    // two letters and the two padding signs.
    EXPECT_EQ(toBase64(Bytes(9001, 0)), std::string(12002, 'A') + "==");
}

}  // namespace
}  // namespace tests
