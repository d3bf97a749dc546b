/*
 * Plays keyframe tracks, written as JSON, on a coloured node and compares the node with values
 * worked out by hand. A track has a type `t` and a flat list `v` of frames, each a time followed
 * by one value, or by two for moving and scaling. Most tests go through the builder and wait; the
 * last two read and edit the timelines directly, without a node.
 */
#include <nlohmann/json.hpp>

#include "Classes/ui/AnimationBuilder.h"
#include "engine/render/ColorLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

RefPtr<AnimationData> animationOf(const std::string& json) {
    auto animation = makeRef<AnimationData>();
    from_json(Json::parse(json), *animation);
    return animation;
}

class ItemAnimationsTest : public EngineTest {
protected:
    /// Returns in the frame in which it begins.
    void play(const std::string& json) {
        // The caller's reference to the data ends with this statement, so the running actions
        // cannot lean on it.
        AnimationBuilder::shared().runActions(node, animationOf(json).get());
        runFrames();
    }

    Node* node = scene->add<ColorLayer>(Color{255, 0, 0});
};

TEST_F(ItemAnimationsTest, TracksLoopSideBySideEachWithItsOwnPeriod) {
    play(R"([{"t": 0, "v": [0, 10, 10, 2, 50, 10]}, {"t": 1, "v": [0, 0, 1, 40, 5, 0]},
             {"t": 2, "v": [0, 1, 1, 4, 5, 9]}, {"t": 3, "v": [0, 200, 4, 0]}])");
    wait(1);
    EXPECT_THAT(node->position(), isNear({30, 10}, 1));
    EXPECT_NEAR(node->rotation(), 40, 1);
    EXPECT_THAT(node->scale(), isNear({2, 3}, 0.1f));
    EXPECT_NEAR(node->opacity(), 150, 2);
    wait(1.5f);
    // At 2.5 s the move, with a period of 2, is 0.5 s into its second round: 10 + 40 * 0.25 = 20.
    // The turn is still in its first: 40 - 40 * 1.5 / 4 = 25.
    EXPECT_THAT(node->position(), isNear({20, 10}, 1));
    EXPECT_NEAR(node->rotation(), 25, 1);

    // New actions replace the old ones, even on tracks they do not mention, so the move stays at
    // 20. The tracks may also come as an object with named entries.
    play(R"({"turn": {"t": 1, "v": [0, 100, 1, 100]}})");
    wait(0.5f);
    EXPECT_THAT(node->position(), isNear({20, 10}, 1));
    EXPECT_EQ(node->rotation(), 100);
}

TEST_F(ItemAnimationsTest, ATrackNeedsAKnownTypeAndTwoWholeFramesFromTimeZero) {
    for (const std::string track :
         {R"({"v": [0.5, 1, 1, 2, 5, 5]})", R"({"v": [0, 1, 1, 2, 5]})", R"({"v": [0, 1, 1, "2", 5, 5]})",
          R"({"t": 4, "v": [0, 1, 1, 2, 5, 5]})", "7"}) {
        play("[" + track + "]");
        wait(1);
        // Had a track run, x would be at least 1.
        EXPECT_EQ(node->position(), Vec2(0, 0)) << track;
    }
}

// A frame that is not later than the one before takes effect at once, a cut-off last frame is
// dropped, and opacity is held within 0 to 255. In the last case the gap between -3e38 and 3e38 is
// too large for a float.
TEST_F(ItemAnimationsTest, OddKeyframesJumpAndNeverHoldUpAFrame) {
    const std::pair<std::string, int> cases[] = {
        {"0, 10, 0, 20", 20},
        {"0, 10, -5, 30", 30},
        {"0, 40, 1e-30, 40", 40},
        {"0, 50, 1, 50, 2", 50},
        {"0, 1e30, 1, 999", 255},
        {"0, -7, 1, -1e30", 0},
        {"0, 10, -3e38, 60, 3e38, 0", 60},
    };
    for (const auto& [values, opacity] : cases) {
        play(R"([{"t": 3, "v": [)" + values + "]}]");
        wait(0.5f);
        EXPECT_EQ(node->opacity(), opacity) << values;
    }

    // Nothing is compared here: the frames only have to come to an end.
    play(
        R"([{"t": 0, "v": [0, -3e38, 3e38, 0.1, 3e38, -3e38]}, {"t": 2, "v": [0, -3e38, 0, 0.1, 3e38, 0]}])");
    wait(0.5f);
}

TEST_F(ItemAnimationsTest, AVisibilityTrackSwitchesAtTheTimesOfItsFrames) {
    // Pairs of time and flag, repeated every 3 s. The fourth look, at 3.5 s, therefore sees the
    // state of 0.5 s again.
    AnimationBuilder::shared().runVisibleAnimation(node, {0, 0, 1, 1, 2, 0, 3, 0});
    wait(0.5f);
    for (const bool visible : {false, true, false, false, true}) {
        EXPECT_EQ(node->isVisible(), visible);
        wait(1);
    }
}

TEST_F(ItemAnimationsTest, ATimelineIsSampledInALoop) {
    const auto animation = animationOf(R"([{"t": 0, "v": [0, 10, 0, 2, 50, 8, 99]}, {"t": 1, "v": [3, 7]},
                                           {"t": 2, "v": [0, 1, 1, 0, 2, 2]}, {"t": 3}])");
    const Timeline& move = *animation->getTimeline(Timeline::Move);
    EXPECT_EQ(move.getDuration(), 2);
    // 5 s in a loop of 2 s is second 1, halfway from 10 to 50. Exactly 2 s still gives the last
    // frame and does not wrap to the first.
    EXPECT_EQ(move.getValue(5.0f, 0), 30);
    EXPECT_EQ(move.getValue(2.0f, 1), 8);
    EXPECT_EQ(move.getValue(-1.0f, 0), 0);
    EXPECT_EQ(move.getValue(1, 2), 0);
    EXPECT_EQ(animation->getTimeline(Timeline::Rotate)->getValue(1.0f, 0), 7);
    EXPECT_EQ(animation->getTimeline(Timeline::Scale)->getValue(1.0f, 0), 1);
    EXPECT_EQ(animation->getTimeline(Timeline::Opacity)->getValue(1.0f, 0), 0);
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(ItemAnimationsTest, EditingKeepsFramesWholeAndInOrder) {
    const auto animation = animationOf(R"([{"t": 0}])");
    Timeline* turn = animation->getOrAddTimeline(Timeline::Rotate);
    EXPECT_EQ(animation->getOrAddTimeline(Timeline::Rotate), turn);
    // The frame at 1.0000001 replaces the one at 1, a short frame is filled up with 0, a long one
    // is cut, and an empty one is ignored. The last three log one error each.
    for (const std::vector<float>& frame :
         {std::vector<float>{2, 20}, {0, 5}, {1, 10}, {1.0000001f, 11}, {0.5f}, {3, 30, 99}, {}}) {
        turn->insertOrUpdateFrame(frame);
    }
    EXPECT_THAT(log.takeErrors(), SizeIs(3));
    EXPECT_THAT(turn->values, ElementsAre(0, 5, 0.5f, 0, 1.0000001f, 11, 2, 20, 3, 30));

    for (const std::vector<float>& frame : {std::vector<float>{1}, {2.5f}, {}}) turn->deleteFrame(frame);
    animation->deleteTimeline(Timeline::Move);
    EXPECT_EQ(Json(*animation), Json::parse(R"([{"t": 1, "v": [0, 5, 0.5, 0, 2, 20, 3, 30]}])"));
}

}  // namespace
