/*
 * Checks when a skeleton node reports events and completions, and what its tracks do around them.
 * The fixture's listeners write both into one list, and heard() hands that list over and empties
 * it, so each expectation covers just the time since the previous call. Time passes either by
 * whole frames, with runFrames() and wait(), or by one direct update() of any size. The later
 * tests replace the listeners with ones that change or remove the node while it is reporting.
 */
#include <limits>

#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SkeletonPlaybackTest : public tests::SkeletonTest {
protected:
    SkeletonPlaybackTest() {
        node->setEventListener(
            [this](const AnimationTrack&, const std::string& event) { _heard.push_back(event); });
        node->setCompletionListener([this](const AnimationTrack& track) {
            _heard.push_back(track.animationName() + "@" + std::to_string(track.number()));
        });
    }

    /// Events, and completions as "animation@track", since the last call.
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    // Initialised before the constructor's body runs, which needs the node for its listeners.
    // "walk" lasts 1 because of its last event, and "still" lasts no time at all.
    SkeletonNode* node = show(R"({"animations": {
        "walk": {"events": [[0, "start"], [0.5, "middle"], [1, "end"]]},
        "blink": {"duration": 0.1},
        "still": {}}})");

private:
    std::vector<std::string> _heard;
};

}  // namespace

TEST_F(SkeletonPlaybackTest, AnAnimationReportsOnTimeAndThenStaysOnItsTrack) {
    node->setAnimation(1, "walk", false);
    // Even the event at time 0 waits for the first update.
    EXPECT_THAT(heard(), IsEmpty());
    // One frame short of a second; the sixtieth brings the end, with the event ahead of the
    // completion.
    runFrames(59);
    EXPECT_THAT(heard(), ElementsAre("start", "middle"));
    runFrames();
    EXPECT_THAT(heard(), ElementsAre("end", "walk@1"));
    wait(3);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(node->track(1)->duration(), 1);
    EXPECT_FALSE(node->track(2));
}

TEST_F(SkeletonPlaybackTest, ALoopCompletesOncePerPassWhateverTheSteps) {
    node->setAnimation(2, "blink", true);
    wait(60);
    EXPECT_EQ(heard().size(), 600u);
    // One step of 36,000 and a half passes: none may be lost, and the half keeps rounding from
    // tipping the count.
    node->update(3600.05f);
    EXPECT_EQ(heard().size(), 36'000u);

    node->setAnimation(1, "walk", true);
    node->setAnimation(2, "blink", false);
    node->update(1.75f);
    // Tracks advance one after the other by number, so "blink" comes last although it ended at
    // 0.1.
    EXPECT_THAT(heard(), ElementsAre("start", "middle", "end", "walk@1", "start", "middle", "blink@2"));

    using Limits = std::numeric_limits<float>;
    // Steps that are infinite, not a number or negative are ignored.
    for (float step : {Limits::infinity(), Limits::quiet_NaN(), -1.0f}) node->update(step);
    EXPECT_THAT(heard(), IsEmpty());
    node->update(Limits::max());
    EXPECT_THAT(heard(), testing::Not(IsEmpty()));
    // The largest float is a whole number of seconds, so a loop of one second ends up at the 0.75
    // where it was.
    EXPECT_NEAR(node->track(1)->time(), 0.75f, 1e-4f);
}

TEST_F(SkeletonPlaybackTest, TimeCanBeScaledFrozenAndSet) {
    node->setAnimation(1, "walk", false);
    // Jumping past "start" does not report it, and setting the time of the empty track 2 reports
    // nothing either.
    node->setTrackTime(1, 0.25f);
    node->setTrackTime(2, 0.25f);
    node->setTimeScale(0);
    wait(2);
    EXPECT_THAT(heard(), IsEmpty());

    node->setTimeScale(3);
    // A quarter of a second at triple speed covers 0.75, exactly the rest of the animation.
    wait(0.25f);
    EXPECT_THAT(heard(), ElementsAre("middle", "end", "walk@1"));

    node->setTrackTime(1, 5);
    runFrames();
    EXPECT_THAT(heard(), IsEmpty());
    // Going back before the end lets the animation complete a second time.
    node->setTrackTime(1, 0.99f);
    runFrames();
    EXPECT_THAT(heard(), ElementsAre("end", "walk@1"));

    node->setAnimation(1, "walk", true);
    node->setTrackTime(1, 7.25f);
    EXPECT_EQ(node->track(1)->time(), 0.25f);
}

TEST_F(SkeletonPlaybackTest, ListenersMayChangeTracksAndReplaceThemselves) {
    std::vector<std::string> completed;
    node->setAnimation(1, "blink", true);
    node->setAnimation(2, "walk", true);
    // The listener reads its capture after it has replaced itself, so the node must keep the
    // running function alive until it returns. Forty characters exceed the usual in-place buffer
    // of a string, which makes an early release easier to notice.
    node->setCompletionListener([&, mark = std::string(40, '!')](const AnimationTrack& track) {
        node->setCompletionListener(
            [&](const AnimationTrack& next) { completed.push_back(next.animationName()); });
        node->clearTrack(2);
        node->setAnimation(1, "still", false);
        completed.push_back(track.animationName() + mark.back());
    });
    node->update(10);
    // Ten seconds hold 100 passes of "blink", but the rest of the step is dropped once the track
    // has a new animation. Track 2 is cleared before its turn, so "walk" reports nothing.
    EXPECT_THAT(completed, ElementsAre("blink!"));
    EXPECT_THAT(heard(), IsEmpty());
    node->update(10);
    EXPECT_THAT(completed, ElementsAre("blink!", "still"));

    node->setAnimation(1, "walk", true);
    node->setEventListener([&](const AnimationTrack&, const std::string& event) {
        node->setData(nullptr);
        // Assigns instead of appending, so a later event would overwrite "start" and a later
        // completion would follow it.
        completed = {event};
    });
    node->update(10);
    EXPECT_THAT(completed, ElementsAre("start"));
}

TEST_F(SkeletonPlaybackTest, ANodeThatItsListenerRemovesFallsSilentUntilItIsUsedAgain) {
    // Keeps the node alive once its listener has taken it out of the scene, which held the other
    // reference.
    const RefPtr<SkeletonNode> pooled = node;
    int completions = 0;
    node->setCompletionListener([&](const AnimationTrack&) {
        ++completions;
        node->removeFromParent();
    });
    node->setAnimation(1, "blink", true);
    node->update(10);
    wait(1);
    EXPECT_EQ(completions, 1);

    node->setAnimation(1, "blink", false);
    scene->addChild(node);
    wait(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonPlaybackTest, WhatIsMissingLogsAnErrorAndStillCompletes) {
    node->setAnimation(1, "dance", false);
    EXPECT_THAT(heard(), IsEmpty());
    wait(1);
    EXPECT_THAT(heard(), ElementsAre("dance@1"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("figure.json has no animation \"dance\"")));

    // A reward box whose skeleton is gone: it opens, then goes over to a loop at every completion.
    auto* box = scene->add<SkeletonNode>(SkeletonData::fromFiles("box.json", kAtlasPath));
    std::vector<std::string> completed;
    box->setCompletionListener([&](const AnimationTrack& track) {
        completed.push_back(track.animationName());
        box->setAnimation(1, "rest", true);
    });
    box->setAnimation(1, "open", false);
    wait(1);
    // The listener asks for "rest" again when "rest" completes, yet one completion and one error
    // are expected: a missing animation that restarts itself must not report on every frame.
    EXPECT_THAT(completed, ElementsAre("open", "rest"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("box.json"), HasSubstr("open"), HasSubstr("rest")));
}
