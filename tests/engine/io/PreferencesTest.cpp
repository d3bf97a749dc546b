#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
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
    store().setString("broken", "a\xff");
    restartEngine();

    EXPECT_FALSE(store().boolFor("music", true));
    EXPECT_EQ(store().intFor("count"), -7);
    EXPECT_EQ(store().stringFor("name"), "Ζωή \"\n");
    EXPECT_EQ(store().stringFor("broken"), "a\uFFFD");
    EXPECT_EQ(store().intFor("name", 5), 5);

    store().clear();
    restartEngine();
    EXPECT_TRUE(store().boolFor("music", true));
}

TEST_F(PreferencesTest, ADamagedFileGivesOneLogLineAndAnEmptyStore) {
    for (const std::string& content : std::vector<std::string>{
             "", R"({"a":1,"b":tr)", "[1]", R"({"a":1,"b":4294967296})", R"({"a":1,"b":1e999})",
             R"({"a":1,"b":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'}) {
        Files::shared().write(path, asBytes(content));
        restartEngine();
        EXPECT_THAT(log.takeErrors(), SizeIs(1)) << content.substr(0, 80);
        EXPECT_EQ(store().intFor("a"), 0);
    }
}

TEST_F(PreferencesTest, AValueThatCouldNotBeSavedIsSavedWhenSetAgain) {
    Files::shared().createFolder(path);
    store().setInt("a", 1);
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    Files::shared().removeFolder(path);

    store().setInt("a", 1);
    restartEngine();
    EXPECT_EQ(store().intFor("a"), 1);
}

}  // namespace
}  // namespace tests
