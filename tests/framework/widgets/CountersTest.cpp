/*
 * Tests widgets that change with time: a progress ring, a count-down and a counting score. The
 * ring is judged by the colours of rendered pixels, the counters by the text of their label and by
 * their callbacks. Controllers are created on a node and advance only as the tests let time pass
 * with wait or runFrames, so each expectation depends on the time that has passed before it.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Dates.h"
#include "framework/widgets/CircularProgress.h"
#include "framework/widgets/CountDownController.h"
#include "framework/widgets/ScoreController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

using CircularProgressTest = EngineTest;

TEST_F(CircularProgressTest, BothKindsFillClockwiseByTheSameFractionAndFadeAsAWhole) {
    writeAsset("ring.png", pngBytes(*discImage(40, kWhite)));
    auto* ring = make<CircularProgress>(scene);
    ring->setPosition({200, 200});
    // Samples the ring 80 from its centre, between the 60 and 100 given in the options. A turn of
    // 0 is the top and 0.25 the right side, because sine feeds x and cosine feeds y.
    const auto colorAtTurn = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        return colorAt(Vec2(200) + 80.0f * Vec2(std::sin(angle), std::cos(angle)));
    };

    for (const char* image : {"", "ring.png"}) {
        SCOPED_TRACE(image);
        // The previous pass ended with opacity 0, so it has to be restored first. The progress is
        // set before the options on purpose: new options must keep it.
        ring->setOpacity(255);
        ring->setProgress(0.4f);
        ring->setOptions({60, 100, kBlue, kRed, image});
        EXPECT_THAT(colorAtTurn(0.02f), isColor(kRed));
        EXPECT_THAT(colorAtTurn(0.38f), isColor(kRed));
        EXPECT_THAT(colorAtTurn(0.42f), isColor(kBlue));
        EXPECT_THAT(colorAtTurn(0.97f), isColor(kBlue));

        // Progress is clamped to 0 to 1. At -1 not even a sliver beside the top may be filled, and
        // at 1e9 the ring is full.
        ring->setProgress(-1);
        EXPECT_THAT(colorAtTurn(0.005f), isColor(kBlue));
        ring->setProgress(1e9f);
        EXPECT_THAT(colorAtTurn(0.97f), isColor(kRed));
        // The pixel at (1, 1) lies far outside the ring and gives the colour of the bare scene,
        // which must show through once the ring is transparent.
        ring->setOpacity(0);
        EXPECT_THAT(colorAtTurn(0.5f), isColor(colorAt({1, 1})));
    }
}

TEST_F(CircularProgressTest, AMissingImageGivesTheDrawnRing) {
    auto* ring = make<CircularProgress>(scene);
    ring->setPosition({200, 200});
    ring->setOptions({60, 100, kBlue, kRed, "missing.png"});
    EXPECT_THAT(log.takeErrors(), testing::SizeIs(1));
    // No progress was set, so the ring is in its unfilled colour. The next sample is 50 from the
    // centre, inside the hole.
    EXPECT_THAT(colorAt({280, 200}), isColor(kBlue));
    EXPECT_THAT(colorAt({250, 200}), isColor(colorAt({1, 1})));
}

class CounterTest : public EngineTest {
protected:
    Label* label = scene->add<Label>("", "", 20.0f);
};

TEST_F(CounterTest, ACountDownTicksToZeroAndCallsBackOnce) {
    auto* countDown = CountDownController::create(label);
    int calls = 0;
    countDown->callback = [&] { ++calls; };
    countDown->setRefreshInterval(2);
    // A negative interval is ignored and 2 stays in force, as the times below show.
    countDown->setRefreshInterval(-1);
    wait(1.5f);
    // Setting the time starts the interval afresh. If the 1.5 already waited still counted, the
    // ticks would come at 0.5, 2.5 and 4.5 and miss the times checked here.
    countDown->setSecondsLeft(3.9f);

    // Just before each tick the old text stands. Tick one, at 2.0, leaves 1.9 and shows 1; tick
    // two, at 4.0, is past the end and shows 0. Fractions are dropped, so 3.9 reads as 3.
    for (const int shown : {3, 1}) {
        wait(1.9f);
        EXPECT_EQ(label->text(), formatDuration(shown));
        EXPECT_EQ(calls, 0);
        wait(0.1f);
    }
    EXPECT_EQ(label->text(), formatDuration(0));
    EXPECT_EQ(calls, 1);
    wait(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CounterTest, ACountDownMayBeRestartedOrRemovedByItsCallback) {
    auto* countDown = CountDownController::create(label);
    countDown->callback = [&] {
        // The assignment replaces the function that is running, and the next line still uses its
        // captures. The controller must therefore keep the running function alive until it
        // returns.
        countDown->callback = [this] { label->removeFromParent(); };
        countDown->setEndTime(Clock::shared().now() + 2);
    };
    // An end in the past shows zero at once, but the callback waits for the next tick.
    countDown->setEndTime(Clock::shared().now() - 100);
    EXPECT_EQ(label->text(), formatDuration(0));
    wait(1);
    EXPECT_EQ(label->text(), formatDuration(2));
    wait(2);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CounterTest, ACountDownWithAMaximumWidthShrinksOnlyTheTextsThatAreWider) {
    auto* countDown = CountDownController::create(label);
    countDown->setSecondsLeft(23 * 3600);
    const float wide = label->contentSize().width;
    countDown->setMaxWidth(wide / 2);
    // The maximum is applied to the text already shown, by scaling the label: half the width gives
    // a scale of 0.5. The content size stays unscaled, so it can be used to measure the text.
    EXPECT_FLOAT_EQ(label->scale().x, 0.5f);

    countDown->setSecondsLeft(3);
    ASSERT_LT(label->contentSize().width, wide / 2);
    EXPECT_EQ(label->scale().x, 1);
    // A tick sets the text again and must not bring back the earlier scale.
    wait(1);
    EXPECT_EQ(label->text(), formatDuration(2));
    EXPECT_EQ(label->scale().x, 1);
}

// The scene has no text to write to, yet both callbacks must come. A count-down that was given no
// time ends by itself, and an empty easing function still leads to the target.
TEST_F(CounterTest, ControllersOfANodeThatIsNoLabelStillRun) {
    bool ended = false;
    CountDownController::create(scene)->callback = [&] { ended = true; };
    int shown = 0;
    auto* score = ScoreController::create(scene);
    score->onValueChanged = [&](int value) { shown = value; };
    score->increaseTo(5, {});
    wait(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown, 5);
}

TEST_F(CounterTest, AScoreCountsUpOnlyAndNeverPastItsTarget) {
    auto* score = ScoreController::create(label);
    const auto even = [](float time) { return time; };
    // The result grows far more slowly than the points: asking for 24 more gives 0.5, while 600
    // gives 0.6. No frame runs between these calls.
    EXPECT_FLOAT_EQ(score->increaseTo(600, even), 0.6f);
    EXPECT_FLOAT_EQ(score->increaseTo(6, even), 0.2f);
    EXPECT_FLOAT_EQ(score->increaseBy(24, even), 0.5f);

    // Only %d is filled in; %s must come out as it stands, so the format cannot simply be handed
    // to printf. setScore also ends the count begun above, or the text would have moved on after
    // three frames.
    score->format = "%d%s coins";
    score->setScore(100);
    runFrames(3);
    EXPECT_EQ(label->text(), "100%s coins");

    score->format.clear();
    std::vector<int> shown;
    score->onValueChanged = [&](int value) { shown.push_back(value); };
    // This easing runs up to 9, which unchecked would give 100 + 3 * 9 = 127. The count stops at
    // 103 and reports it once.
    score->increaseBy(3, [](float time) { return time * 9; });
    wait(1);
    EXPECT_THAT(shown, testing::ElementsAre(100, 103));

    shown.clear();
    score->increaseBy(2, even);
    wait(1);
    // The handler is called on frames where the whole number has not changed, so 104 comes
    // repeatedly; the target comes once, since the count ends there.
    EXPECT_THAT(
        shown, testing::AllOf(testing::Contains(104).Times(testing::Ge(5)), testing::Contains(105).Times(1)));

    // 50 is below the current 105, so the request changes nothing.
    score->increaseTo(50, even);
    wait(1);
    EXPECT_EQ(label->text(), "105");
}

TEST_F(CounterTest, AScoreGoesOnWhenItsLabelComesBack) {
    auto* score = ScoreController::create(label);
    score->increaseTo(30, {});
    wait(0.2f);
    // This reference keeps the label and its controller alive while the label is out of the scene.
    // The count rests meanwhile: a full second passes without reaching 30, and 0.4 after the
    // return completes it.
    const RefPtr<Label> kept = label;
    label->removeFromParent();
    wait(1);
    EXPECT_NE(label->text(), "30");
    scene->addChild(label);
    wait(0.4f);
    EXPECT_EQ(label->text(), "30");
}

}  // namespace
}  // namespace tests
