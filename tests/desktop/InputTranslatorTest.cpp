/*
 * Feeds made-up SDL events to the translator and watches, through a touch listener on the scene,
 * which touches come out. The fixture keeps the touches that began and the places of those that
 * ended, so a cancelled touch shows in the first list but not in the second.
 */
#include "desktop/window/InputTranslator.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using tests::isNear;

namespace {

class InputTranslatorTest : public tests::EngineTest {
protected:
    InputTranslatorTest() {
        auto* listener = makeAuto<TouchListener>();
        listener->onBegan = [this](Touch& touch, Event&) {
            // The reference kept lets a test read the touch after it is over. Returning true
            // claims the touch, so that its end is reported here too.
            touches.emplace_back(&touch);
            return true;
        };
        listener->onEnded = [this](Touch& touch, Event&) { ended.push_back(touch.location()); };
        Input::shared().addListener(listener, scene);
    }

    void mouse(Uint32 type, int x, int y, Uint32 device = 0) {
        translator.handle(
            {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        translator.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    }

    desktop::InputTranslator translator;
    std::vector<RefPtr<Touch>> touches;
    std::vector<Vec2> ended;
};

}  // namespace

TEST_F(InputTranslatorTest, TheMouseIsAFingerAlsoOnADenseDisplay) {
    translator.setPixelDensity(2);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    translator.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 60, .y = 200}});
    mouse(SDL_MOUSEBUTTONUP, 60, 200);
    ASSERT_EQ(touches.size(), 1u);
    // SDL's y runs down, the engine's up: (50, 25) doubled is (100, 50), and 400 - 50 gives 350.
    // The release at (60, 200) becomes (120, 0).
    EXPECT_THAT(touches[0]->startLocation(), isNear({100, 350}));
    EXPECT_THAT(ended, ElementsAre(isNear({120, 0})));
}

TEST_F(InputTranslatorTest, LosingTheFocusCancelsAPress) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    translator.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    mouse(SDL_MOUSEBUTTONUP, 50, 25);
    EXPECT_EQ(touches.size(), 1u);
    EXPECT_THAT(ended, testing::IsEmpty());
}

TEST_F(InputTranslatorTest, RealFingersPassThroughOnceEach) {
    finger(SDL_FINGERDOWN, 1'000'000'000'000, 0.25f, 0.25f);
    // SDL also reports a finger as a mouse with this id; if it were counted, there would be a
    // third touch.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 0, 0.75f, 1);
    finger(SDL_FINGERUP, 0, 0.75f, 1);
    finger(SDL_FINGERUP, 1'000'000'000'000, 0.25f, 0.25f);
    EXPECT_EQ(touches.size(), 2u);
    EXPECT_THAT(ended, ElementsAre(isNear({300, 0}), isNear({100, 300})));
}

TEST_F(InputTranslatorTest, ANotchOfTheWheelIsSpreadOverFramesAndComesToAnEnd) {
    translator.handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 10, .mouseY = 10}});
    for (int frame = 0; frame < 100; ++frame) translator.advanceWheel(tests::kFrameSeconds);

    float notches = 0;
    for (const Touch* touch : touches) notches += touch->wheelNotches();
    EXPECT_NEAR(notches, -1, 1e-4);
    // With 100 frames given, a count from 6 to 29 shows that the notch is neither spent at once
    // nor trailing on without end.
    EXPECT_THAT(touches.size() / 2, testing::AllOf(testing::Gt(5), testing::Lt(30)));
    EXPECT_THAT(ended, testing::IsEmpty());
}
