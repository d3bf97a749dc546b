/*
 * Checks the easing curves without an engine: first the ends and the continuity of every kind with
 * odd parameters, then single points that tell the curves apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/Ease.h"

using namespace engine;

TEST(EaseTest, EveryEaseLeadsFromZeroToOneWithoutAJump) {
    // Relies on InOutBounce being the last enumerator; a kind added after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        for (const float parameter : {0.0f, 3.0f, -1.0f, NAN}) {
            SCOPED_TRACE(testing::Message() << "ease " << kind << ", parameter " << parameter);
            const Easing easing(static_cast<Ease>(kind), parameter);
            EXPECT_EQ(easing(0), 0);
            EXPECT_EQ(easing(1), 1);
            for (float step = 0; step < 1000; ++step)
                ASSERT_NEAR(easing(step / 1000), easing((step + 1) / 1000), 0.05f);
        }
    }
}

TEST(EaseTest, EachHasItsOwnCurve) {
    const struct {
        Easing easing;
        float time;
        float expected;
    } cases[] = {
        {Ease::In, 0.5f, 0.25f},          {{Ease::In, 0.5f}, 0.25f, 0.5f},
        {{Ease::Out, 3}, 0.5f, 0.875f},   {{Ease::InOut, 3}, 0.75f, 0.9375f},
        {Ease::OutSine, 1 / 3.0f, 0.5f},  {{Ease::InOutQuad, 5}, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutElastic, 0.3f, 0.875f}, {{Ease::OutElastic, 0.2f}, 0.1f, 1.5f},
        {Ease::OutBounce, 4 / 11.0f, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.easing(c.time), c.expected, 1e-3f) << "case " << &c - cases;
}
