/*
 * Stores preferences, restarts the engine and checks what is read back from the JSON file. Files
 * with chosen content are written directly and take effect at the restart, when the store loads
 * them. Damage to the whole file empties the store, while a single unusable value is dropped
 * alone.
 */
#include <climits>
#include <cstdint>

#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::SizeIs;

class PreferencesTest : public EngineTest {
protected:
    static Preferences& store() { return Preferences::shared(); }

    const std::string path = config.writableFolder + "preferences.json";
};

TEST_F(PreferencesTest, ValuesAndTheirErasureOutliveARestart) {
    store().setBool("music", false);
    store().setInt("count", 1);
    store().setInt("count", -7);
    store().setString("name", "Ζωή \"\n");
    // The byte 0xff is not valid UTF-8, so it comes back as the replacement character.
    store().setString("broken", "a\xff");
    restartEngine();

    // The default is the opposite of the stored value, so false can only come from the store.
    EXPECT_FALSE(store().boolFor("music", true));
    EXPECT_EQ(store().intFor("count"), -7);
    EXPECT_EQ(store().stringFor("name"), "Ζωή \"\n");
    EXPECT_EQ(store().stringFor("broken"), "a\uFFFD");
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(store().intFor("name", 5), 5);

    store().clear();
    restartEngine();
    EXPECT_TRUE(store().boolFor("music", true));
}

TEST_F(PreferencesTest, ADamagedFileGivesOneLogLineAndAnEmptyStore) {
    for (const std::string& content :
         std::vector<std::string>{"", R"({"a":1,"b":tr)", "[1]", "7", R"({"a":1,"b":1e999})"}) {
        Files::shared().write(path, asBytes(content));
        restartEngine();
        EXPECT_THAT(log.takeErrors(), SizeIs(1)) << content;
        // Even when "a" itself is well formed, as in the cut-off object, nothing from a damaged
        // file is kept.
        EXPECT_EQ(store().intFor("a"), 0);
    }
}

TEST_F(PreferencesTest, AValueThatTheStoreCannotHoldIsDroppedAlone) {
    // The first two numbers lie one step outside the 64-bit range. The last value nests 100,000
    // arrays, which must not exhaust the stack.
    for (const std::string& value : std::vector<std::string>{
             "9223372036854775808", "-9223372036854775809", "1.5", "1e30", "null", R"({"x":1})", "[1,2]",
             std::string(100'000, '[') + std::string(100'000, ']')}) {
        Files::shared().write(path,
                              asBytes(R"({"a":true,"b":)" + value + R"(,"c":-9223372036854775808,"d":"x"})"));
        restartEngine();
        EXPECT_THAT(log.takeErrors(), SizeIs(1)) << value.substr(0, 40);
        EXPECT_TRUE(store().boolFor("a"));
        EXPECT_EQ(store().int64For("b", 5), 5);
        // The lowest 64-bit number still fits, while one less, tried as "b", is dropped.
        EXPECT_EQ(store().int64For("c"), INT64_MIN);
        EXPECT_EQ(store().stringFor("d"), "x");
    }
}

TEST_F(PreferencesTest, NumbersBeyondIntAreKeptAsTheyWereWritten) {
    // Larger than the greatest int, 2147483647, so int64For returns it and intFor gives its
    // default.
    const int64_t year2040 = 2'222'222'222;
    Files::shared().write(path, asBytes(R"({"old":2147483647,"low":-2147483648})"));
    restartEngine();
    EXPECT_EQ(store().intFor("old"), INT_MAX);
    EXPECT_EQ(store().int64For("low"), INT_MIN);

    store().setInt("time", year2040);
    restartEngine();
    EXPECT_EQ(store().int64For("time"), year2040);
    EXPECT_EQ(store().intFor("time", -1), -1) << "an int cannot hold it";
    EXPECT_THAT(Files::shared().readText(path).value_or(""), HasSubstr(R"("time": 2222222222)"));
}

TEST_F(PreferencesTest, AValueThatCouldNotBeSavedIsSavedWhenSetAgain) {
    // A folder at the file's path makes saving fail.
    Files::shared().createFolder(path);
    store().setInt("a", 1);
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    Files::shared().removeFolder(path);

    // The value equals the one already in memory, but it is not on disk yet, so setting it must
    // not be skipped as unchanged.
    store().setInt("a", 1);
    restartEngine();
    EXPECT_EQ(store().intFor("a"), 1);
}

}  // namespace
}  // namespace tests
