/*
 * Checks when the director swaps scenes and what a transition does to the two it joins. Scenes
 * write their entering and leaving into a shared story, and tests compare it after a known number
 * of frames. A replacement asked for in one frame takes effect in the next. During a transition
 * the running scene is the transition itself, while the active scene is already the incoming one.
 */
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Story = std::vector<std::string>;

class TellingScene : public Scene {
public:
    TellingScene(std::shared_ptr<Story> story, std::string name) : _story(std::move(story)) {
        setName(std::move(name));
    }

    void onEnter() override {
        Scene::onEnter();
        _story->push_back(name() + " enters");
    }
    void onEnterFinished() override { _story->push_back(name() + " has entered"); }
    void onExit() override {
        // Read while leaving, the active scene is already the one that takes over.
        const Scene* active = Director::shared().activeScene();
        _story->push_back(name() + " leaves for " + (active ? active->name() : "nothing"));
        Scene::onExit();
    }

private:
    std::shared_ptr<Story> _story;
};

class TimedTransition : public Transition {
public:
    using Transition::Transition;

    void onEnter() override {
        Transition::onEnter();
        incomingScene()->setX(400);
        // The wait runs on the incoming scene, not on the transition, so it goes on even if
        // another transition takes over. The call uses this, so the transition has to be alive
        // when the wait ends.
        incomingScene()->runAction(act::sequence(act::delay(duration()), act::call([this] { finish(); })));
    }
};

class DirectorTest : public tests::EngineTest {
protected:
    // Each test starts with the old scene fully entered and an empty story.
    DirectorTest() {
        old = makeScene("old");
        director.replaceScene(old);
        runFrames();
        story->clear();
    }

    Scene* makeScene(std::string name) { return makeAuto<TellingScene>(story, std::move(name)); }

    Scene* slideTo(std::string name) {
        Scene* next = makeScene(std::move(name));
        director.replaceScene(makeAuto<TimedTransition>(0.5f, next));
        return next;
    }

    // Hands the story over and empties it, so that each check sees only what happened since the
    // last one.
    Story takeStory() { return std::exchange(*story, {}); }

    Director& director = Director::shared();
    std::shared_ptr<Story> story = std::make_shared<Story>();
    Scene* old = nullptr;
};

}  // namespace

TEST_F(DirectorTest, AReplacementComesInTheNextFrameBeforeAZeroDelay) {
    old->scheduleOnce("leave", 0, [&] {
        // Two replacements in one frame: the last one wins, and the first scene never enters.
        director.replaceScene(makeScene("overruled"));
        Scene* next = makeScene("new");
        director.replaceScene(next);
        next->scheduleOnce("load", 0, [&] { story->push_back("timer"); });
    });
    runFrames();
    EXPECT_EQ(director.runningScene(), old);
    EXPECT_THAT(takeStory(), IsEmpty());
    runFrames();
    // The timer comes in the same frame as the entry, so scenes are swapped before the timers of
    // that frame run.
    EXPECT_THAT(takeStory(), ElementsAre("old leaves for new", "new enters", "new has entered", "timer"));
}

TEST_F(DirectorTest, BothScenesRunDuringATransitionWithInputOff) {
    int ticks = 0;
    Scene* next = slideTo("new");
    for (Scene* each : {old, next}) each->schedule("tick", 0, [&](float) { ++ticks; });
    runFrames(10);
    EXPECT_THAT(takeStory(), ElementsAre("new enters"));
    // Two scenes for ten frames: the incoming one ticks from the very first frame of the
    // transition.
    EXPECT_EQ(ticks, 20);
    EXPECT_NE(director.runningScene(), next);
    EXPECT_EQ(director.activeScene(), next);
    EXPECT_FALSE(Input::shared().isEnabled());

    wait(0.5f);
    EXPECT_THAT(takeStory(), ElementsAre("old leaves for new", "new has entered"));
    EXPECT_EQ(director.runningScene(), next);
    // The transition had moved it to x = 400; finishing puts it back and keeps its timers.
    EXPECT_EQ(next->position(), Vec2());
    EXPECT_TRUE(next->isScheduled("tick"));
    EXPECT_TRUE(Input::shared().isEnabled());
}

TEST_F(DirectorTest, ATransitionCanBeCutShortByAnotherOrByAPlainScene) {
    slideTo("second");
    runFrames(5);
    slideTo("third");
    runFrames(5);
    // The old scene leaves only when the second transition starts. The scene called second is
    // never told that it has entered, because its transition did not finish.
    EXPECT_THAT(takeStory(), ElementsAre("second enters", "old leaves for third", "third enters"));
    EXPECT_FALSE(Input::shared().isEnabled());

    director.replaceScene(makeScene("fourth"));
    wait(1);
    EXPECT_THAT(takeStory(), ElementsAre("second leaves for fourth", "third leaves for fourth",
                                         "fourth enters", "fourth has entered"));
    EXPECT_TRUE(Input::shared().isEnabled());
}

TEST_F(DirectorTest, TheEndOfATransitionThatWasCutShortChangesNothing) {
    slideTo("second");
    runFrames(15);
    const WeakPtr<Scene> first = director.runningScene();
    Scene* third = slideTo("third");
    // The scene called second has now run for 35 frames, past its wait, and third for only 20. The
    // late call to finish must therefore neither end the newer transition nor turn input on.
    runFrames(20);
    EXPECT_NE(first.get(), nullptr) << "its incoming scene has called it meanwhile";
    EXPECT_FALSE(Input::shared().isEnabled());
    wait(0.5f);
    EXPECT_EQ(director.runningScene(), third);
    EXPECT_EQ(first.get(), nullptr);
}

TEST_F(DirectorTest, ATransitionDrawsBothScenesInTheOrderAskedFor) {
    Scene* next = makeScene("new");
    old->add<ColorLayer>(tests::kRed, Size{200, 400});
    // Red covers the left half and green the lower half, so only the lower left quarter shows
    // which scene is on top.
    next->add<ColorLayer>(tests::kGreen, Size{400, 200});
    auto* transition = makeAuto<Transition>(0.0f, next);
    director.replaceScene(transition);
    runFrames();
    EXPECT_EQ(tests::colorAt({100, 300}), tests::kRed);
    EXPECT_EQ(tests::colorAt({100, 100}), tests::kGreen);
    transition->setIncomingOnTop(false);
    EXPECT_EQ(tests::colorAt({100, 100}), tests::kRed);
}

TEST_F(DirectorTest, NoTimePassesWhileTheAnimationIsStopped) {
    bool fired = false;
    old->scheduleOnce("soon", 0.1f, [&] { fired = true; });
    director.stopAnimation();
    wait(1);
    director.startAnimation();
    // The second spent stopped must not arrive as one long step, which would set off the timer at
    // once.
    runFrames();
    EXPECT_FALSE(fired);
    wait(0.1f);
    EXPECT_TRUE(fired);
}
