#include "Classes/app/AppDelegate.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

struct AppDelegateTest : tests::EngineTest {
    AppDelegateTest() : EngineTest({1080, 2400}) {}
};

TEST_F(AppDelegateTest, ATallPhoneGetsMoreHeight) {
    AppDelegate app;
    ASSERT_TRUE(Engine::shared().launch());
    EXPECT_EQ(Director::shared().visibleSize().width, 750);
    EXPECT_NEAR(Director::shared().visibleSize().height, 1666.67, 0.01);
}

}  // namespace
