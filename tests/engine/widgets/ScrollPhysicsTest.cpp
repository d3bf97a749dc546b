#include <gtest/gtest.h>

#include "engine/widgets/ScrollPhysics.h"

using engine::ScrollPhysics;
using Motion = ScrollPhysics::Motion;

namespace {

constexpr ScrollPhysics kBouncing{.min = -1000, .max = 0, .reach = 400};
constexpr ScrollPhysics kHard{.min = -1000, .max = 0};
constexpr ScrollPhysics kFitting{.min = 0, .max = 0, .reach = 400};

Motion after(const ScrollPhysics& physics, Motion motion, float seconds, int steps) {
    for (int i = 0; i < steps; ++i) motion = physics.advanced(motion, seconds / static_cast<float>(steps));
    return motion;
}

}  // namespace

TEST(ScrollPhysicsTest, MotionIsTheSameAtAnyFrameRateAndEndsWithinTheRange) {
    const Motion starts[] = {{-500, 600}, {-300, 3000}, {-900, -8000}, {120, 0}, {60, -4000}, {0, 900}};
    for (const ScrollPhysics& physics : {kBouncing, kHard, kFitting}) {
        for (const Motion& start : starts) {
            SCOPED_TRACE(testing::Message() << physics.min << ' ' << physics.reach << ' ' << start.position);
            EXPECT_NEAR(after(physics, start, 0.25f, 60).position, after(physics, start, 0.25f, 2).position,
                        0.5f);
            EXPECT_TRUE(physics.isAtRest(after(physics, start, 4, 240)));
        }
    }
}

TEST(ScrollPhysicsTest, AGlideBouncesOnlySoFarAndOnlyOnABand) {
    for (const auto& [physics, farthest] : {std::pair(kBouncing, 100.0f), std::pair(kHard, 0.0f)}) {
        Motion motion = physics.released(-100, 1e6f);
        float peak = motion.position;
        for (int i = 0; i < 200; ++i) {
            motion = physics.advanced(motion, 0.005f);
            peak = std::max(peak, motion.position);
        }
        EXPECT_NEAR(peak, farthest, 1);
        EXPECT_EQ(motion.position, 0);
    }
}

TEST(ScrollPhysicsTest, TheBandResistsMoreAndMoreAndGivesBackWhatItTook) {
    const float once = kBouncing.dragged(-50, 250);
    const float twice = kBouncing.dragged(once, 200);
    EXPECT_LT(once, 100);
    EXPECT_LT(twice - once, once);
    EXPECT_LT(kBouncing.dragged(0, 1e5f), kBouncing.reach);
    EXPECT_NEAR(kBouncing.dragged(twice, -450), -50, 0.01f);
    EXPECT_EQ(kHard.dragged(-50, 250), 0);
}
