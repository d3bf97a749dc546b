/*
 * Launches the app once on a tall screen and checks the view size, the languages and the log.
 */
#include "Classes/app/AppDelegate.h"
#include "engine/scene/Director.h"
#include "framework/text/Strings.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

struct AppDelegateTest : tests::EngineTest {
    AppDelegateTest() : EngineTest({1080, 2400}) {}
};

TEST_F(AppDelegateTest, StartUpFitsATallPhoneSpeaksItsLanguageAndLoadsTheSounds) {
    host.language = "fi-FI";
    writeAsset("i18n/fi.json", R"({"Play": "Pelaa"})");
    AppDelegate app;
    ASSERT_TRUE(Engine::shared().launch());
    EXPECT_EQ(Director::shared().visibleSize().width, 750);
    // The width is 750 units, and the height keeps the screen's ratio: 2400 * 750 / 1080 =
    // 1666.67.
    EXPECT_NEAR(Director::shared().visibleSize().height, 1666.67, 0.01);
    EXPECT_EQ(qelvar::getSupportedLangs().size(), 25u);
    EXPECT_EQ(qelvar::L_STR("Play"), "Pelaa");
    // No sound was written, so this error shows that loading was tried.
    EXPECT_THAT(log.takeErrors(), testing::Contains(testing::HasSubstr("click.mp3: it is missing")));
}

}  // namespace
