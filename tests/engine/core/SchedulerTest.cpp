/*
 * Drives the scheduler frame by frame and checks when timers and posted calls fire. Timers belong
 * to a target and a key, set either on the shared scheduler with an explicit target or through a
 * node. Callbacks only count or record, and the tests compare those records after stepping the
 * engine with runFrames or wait.
 */
#include <thread>

#include "engine/core/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

using SchedulerTest = tests::EngineTest;

TEST_F(SchedulerTest, ARepeatingTimerKeepsItsBeatAfterItsFirstDelay) {
    std::vector<float> ticks;
    Scheduler::shared().schedule(
        this, "tick", 0.1f, [&](float seconds) { ticks.push_back(seconds); }, 1.0f);
    // The counts fit frames of a sixtieth of a second. The delay of 1 s ends on frame 60, so 59
    // frames give nothing, and 7 more reach frame 66, where the 0.1 s interval ends too. The first
    // call receives the whole delay as its elapsed time.
    runFrames(59);
    EXPECT_THAT(ticks, IsEmpty());
    runFrames(7);
    EXPECT_THAT(ticks, ElementsAre(FloatNear(1, 1e-4f), FloatNear(0.1f, 1e-4f)));
    // 60 s at 0.1 s adds exactly 600 ticks to the 2 above, so frame rounding must not pile up.
    wait(60);
    EXPECT_EQ(ticks.size(), 602u);

    Scheduler::shared().unschedule(this, "tick");
    wait(1);
    EXPECT_EQ(ticks.size(), 602u);
}

TEST_F(SchedulerTest, AKeyScheduledAgainInItsOwnCallbackSurvivesToTheNextFrame) {
    int calls = 0;
    // A named std::function, because the lambda has to pass itself on by reference.
    std::function<void()> again = [&] {
        if (++calls < 3) scene->scheduleOnce("again", 0, again);
    };
    scene->scheduleOnce("again", 0, again);
    runFrames(2);
    EXPECT_EQ(calls, 2);
    runFrames(5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scene->isScheduled("again"));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    std::string fired;
    scene->scheduleOnce("key", 0.1f, [&] { fired += "old"; });
    scene->scheduleOnce("key", 0.5f, [&] { fired += "new"; });
    // This goes past the first timer's 0.1 s, so "old" would show up here if both timers were
    // kept.
    wait(0.4f);
    EXPECT_EQ(fired, "");
    wait(0.1f);
    EXPECT_EQ(fired, "new");
}

TEST_F(SchedulerTest, ANodesTimersWaitUntilItRunsAndSurviveRemovalWithoutCleanUp) {
    const auto node = makeRef<Node>();
    int ticks = 0;
    node->schedule("tick", 0, [&](float) { ++ticks; });
    const auto ticksInAFrame = [&] {
        runFrames();
        // Resets the counter, so each check sees the ticks of its own frame alone.
        return std::exchange(ticks, 0);
    };
    EXPECT_EQ(ticksInAFrame(), 0);
    scene->addChild(node);
    EXPECT_EQ(ticksInAFrame(), 1);
    scene->pause();
    EXPECT_EQ(ticksInAFrame(), 1) << "a parent's pause is its own";
    node->pause();
    EXPECT_EQ(ticksInAFrame(), 0);
    node->removeFromParent(false);
    EXPECT_EQ(ticksInAFrame(), 0);
    // Coming back into the scene also ends the node's own pause from above.
    scene->addChild(node);
    EXPECT_EQ(ticksInAFrame(), 1);
    // Without the false argument the removal drops the timers, so adding the node again brings no
    // tick.
    node->removeFromParent();
    scene->addChild(node);
    EXPECT_EQ(ticksInAFrame(), 0);
}

TEST_F(SchedulerTest, ANodeRemovedInItsOwnTimerLivesToTheEndOfTheFrame) {
    Node* node = scene->add<Node>();
    node->setName("a name too long to be stored inside the string");
    const WeakPtr<Node> weak = node;
    std::string seen;
    // The suffix is too long for a string's inline buffer. Reading it and the name after the
    // removal therefore touches heap memory that must still be alive, both in the node and in the
    // callback.
    node->scheduleOnce("leave", 0.1f, [&seen, node, suffix = std::string(40, '!')] {
        node->removeFromParent();
        seen = node->name() + suffix;
    });
    wait(0.1f);
    EXPECT_THAT(seen, testing::EndsWith("string" + std::string(40, '!')));
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SchedulerTest, PostedCallsRunLaterAndInOrderOnTheEngineThread) {
    std::vector<int> order;
    // Joining first fixes the order: 1 is queued before 2.
    std::thread([&] { Scheduler::shared().post([&] { order.push_back(1); }); }).join();
    Scheduler::shared().post([&] {
        // A call posted from a posted call waits for the next frame, so 3 is missing after the
        // first one.
        Scheduler::shared().post([&] { order.push_back(3); });
        order.push_back(2);
    });
    EXPECT_THAT(order, IsEmpty());
    runFrames();
    EXPECT_THAT(order, ElementsAre(1, 2));
    runFrames();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}
