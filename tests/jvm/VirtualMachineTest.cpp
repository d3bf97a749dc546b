/*
 * Runs calls from native code into a live Java machine and checks what comes back: values, text,
 * failures and thread attachment. The suite starts one machine and registers bracket on the probe
 * class before the first test, then stops it after the last. callJava carries the outgoing calls,
 * while bracket covers the opposite direction, reached through Java or directly with
 * callEntryPoint. After each test the fixture checks that no local references are held and no
 * errors are left in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/java/EntryPoints.h"
#include "engine/java/Java.h"
#include "tests/jvm/CheckingMachine.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kProbe = "tests/Probe";
// The s suffix keeps the text whole past its zero byte. The five characters take 1, 1, 2, 3 and 4
// bytes in UTF-8.
const std::string kAwkwardText = "a\0é語😀"s;

jstring bracket(JNIEnv* env, jclass, jstring text) {
    return toJavaString(env, '[' + fromJavaString(env, text) + ']');
}

/// Each test here has a process, and so a machine, of its own.
class Jvm : public testing::Test {
protected:
    static void SetUpTestSuite() {
        jclass probe = CheckingMachine::start();
        ASSERT_TRUE(probe);
        const JNINativeMethod native{const_cast<char*>("bracket"),
                                     const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
                                     reinterpret_cast<void*>(bracket)};
        CheckingMachine::env()->RegisterNatives(probe, &native, 1);
    }

    static void TearDownTestSuite() { CheckingMachine::stop(); }

    ~Jvm() override {
        EXPECT_EQ(callJava<int>(kProbe, "heldObjects"), 0) << "local references leaked";
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
    }

    LogCapture log;
};

TEST_F(Jvm, NumbersAndArraysCrossBothWays) {
    // The third value needs more than 32 bits: narrowed to an int on the way, 1 << 40 would print
    // as 0.
    EXPECT_EQ(callJava<std::string>(kProbe, "describe", true, -7, int64_t{1} << 40, 0.5f, 0.1),
              "true -7 1099511627776 0.5 0.1");
    EXPECT_TRUE(callJava<bool>(kProbe, "negate", false));
    EXPECT_EQ(callJava<int>(kProbe, "negate", 7), -7);
    EXPECT_EQ(callJava<int64_t>(kProbe, "negate", INT64_MAX), -INT64_MAX);
    EXPECT_EQ(callJava<float>(kProbe, "negate", 0.5f), -0.5f);
    EXPECT_EQ(callJava<double>(kProbe, "negate", 0.1), -0.1);
    for (const Bytes& bytes : {Bytes{0, 128, 255}, Bytes()})
        EXPECT_EQ(callJava<Bytes>(kProbe, "echo", bytes), bytes);
    EXPECT_THAT(callJava<JavaInts>(kProbe, "echo", JavaInts{-1, 70000}), ElementsAre(-1, 70000));
    EXPECT_EQ(callJava<Bytes>(kProbe, "noBytes"), Bytes());
}

TEST_F(Jvm, TextIsTrueUtf8) {
    // The last character must arrive as one code point, though a Java string holds it as two
    // UTF-16 units.
    EXPECT_THAT(callJava<JavaInts>(kProbe, "codePoints", kAwkwardText),
                ElementsAre('a', 0, 0xE9, 0x8A9E, 0x1F600));
    EXPECT_THAT(callJava<JavaInts>(kProbe, "codePoints", "\xFFz"), ElementsAre(0xFFFD, 'z'));
    EXPECT_EQ(callJava<std::string>(kProbe, "echo", kAwkwardText), kAwkwardText);
    EXPECT_EQ(callJava<std::string>(kProbe, "echo", ""), "");
    EXPECT_EQ(callJava<std::string>(kProbe, "noText"), "");
}

TEST_F(Jvm, AnEntryPointAnswersJavaAndAHostAlike) {
    const std::string expected = '[' + kAwkwardText + ']';
    EXPECT_EQ(callJava<std::string>(kProbe, "callBracket", kAwkwardText), expected);
    EXPECT_EQ(callEntryPoint(bracket, kAwkwardText), expected);
    // A null jstring reads as empty text, which leaves just the brackets.
    EXPECT_EQ(callEntryPoint(bracket, jstring()), "[]");
}

TEST_F(Jvm, AFailedCallGivesZeroAndOneLogLine) {
    EXPECT_EQ(callJava<int>(kProbe, "fail"), 0);
    EXPECT_EQ(callJava<std::string>(kProbe, "negate", 1), "");
    callJava("tests/Nobody", "anything");
    // Taking the errors also empties them, without which the fixture's own check at the end would
    // fail.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("IllegalStateException: out of order"),
                            HasSubstr("tests/Probe.negate(I)Ljava/lang/String;"), HasSubstr("tests/Nobody")));
}

TEST_F(Jvm, AWorkerFindsTheAppsClassesAndIsDetachedAtItsEnd) {
    std::thread([] {
        callJava(kProbe, "noteCaller");
        EXPECT_TRUE(callJava<bool>(kProbe, "isCallerAttached"));
    }).join();
    // Asked after the join, because the worker is detached as its thread ends.
    EXPECT_FALSE(callJava<bool>(kProbe, "isCallerAttached"));
}

}  // namespace
}  // namespace tests
