/*
 * Plays animations on a one-dot skeleton in a test scene and checks the pixels drawn, the
 * completion callbacks and the timing of random playback. The fixture writes the skeleton, its
 * atlas and its image as assets, then loads them into a node that the tests drive by waiting,
 * running frames or sampling a colour. Two tests also check which errors the log holds.
 */
#include <cmath>
#include <set>

#include "engine/render/TextureCache.h"
#include "framework/nodes/Factories.h"
#include "framework/skeleton/SpineAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Skeletons.h"

using namespace engine;
using namespace qelvar;
using namespace tests;
using testing::ElementsAre;

namespace {

class SpineAnimationTest : public EngineTest {
protected:
    SpineAnimationTest() {
        writeAsset("v1.0/dot.json", kDotSkeleton);
        writeAsset("v1.0/dot.atlas", kDotAtlas);
        writeAsset("v1.0/dot.png", pngBytes(*solidImage(10, 10, kWhite)));
        dot = make<SpineAnimation>(scene, "v1.0/dot.json");
        dot->setPosition({200, 200});
    }

    /// The whole seconds from now until the track begins another animation.
    int secondsUntilNextStart(int track) {
        constexpr float kStep = 0.1f;
        const AnimationTrack* playing = dot->skeleton()->track(track);
        float waited = 0;
        // The track object's address is compared, not the animation's name, so that a repeat of
        // the same animation also counts as a start. Steps of 0.1 can overshoot slightly, which
        // the rounding drops: 4.1 becomes 4. If nothing starts, the loop gives up at about 10.
        for (; dot->skeleton()->track(track) == playing && waited < 10; waited += kStep) wait(kStep);
        return static_cast<int>(std::lround(waited));
    }

    SpineAnimation* dot;
};

TEST_F(SpineAnimationTest, TheSkeletonTakesOnTheNodesLookAndOutlivesItsReleasedTexture) {
    dot->setColor(kRed);
    dot->setOpacity(128);
    dot->forceReleaseTexture();
    EXPECT_FALSE(TextureCache::shared().find("v1.0/dot.png"));
    EXPECT_THAT(colorAt({200, 200}), isColor({128, 0, 0}));
}

TEST_F(SpineAnimationTest, ASkeletonWithoutAnExtensionFindsItsAtlasBesideIt) {
    writeAsset("v1.0/plain", kDotSkeleton);
    writeAsset("v1.0/plain.atlas", kDotAtlas);
    make<SpineAnimation>(scene, "v1.0/plain")->setPosition({100, 100});
    EXPECT_THAT(colorAt({100, 100}), isColor(kWhite));
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

TEST_F(SpineAnimationTest, ASkeletonThatIsMissingStillCompletes) {
    auto* missing = make<SpineAnimation>(scene, "nothing.json");
    ASSERT_TRUE(missing);
    std::vector<std::string> completed;
    missing->setOnCompleteCallback([&](const std::string& name) {
        completed.push_back(name);
        // The node is taken out of the scene from inside its own callback, so the code that calls
        // it must cope with the node going away. Nothing below uses the pointer after the frames
        // have run.
        missing->forceReleaseTexture();
        missing->removeFromParent();
    });
    missing->setAnimation(1, "open", false);
    runFrames(3);
    EXPECT_THAT(completed, ElementsAre("open"));
    EXPECT_THAT(log.takeErrors(), testing::SizeIs(2));
}

TEST_F(SpineAnimationTest, RandomPlaybackWaitsWithinItsBoundsAndHeedsOnlyItsTrack) {
    // Equal bounds give a fixed wait: 1 + 3 = 4. Otherwise the upper bound is left out, so 1 to 3
    // waits 1 or 2 seconds. A maximum below the minimum counts as the minimum: 1 + 2 = 3.
    const struct {
        int minInterval, maxInterval;
        /// From start to start: one second of playing, then the wait.
        std::set<int> periods;
    } cases[] = {{3, 3, {4}}, {1, 3, {2, 3}}, {2, 0, {3}}};
    // Track 0 loops all the while, and its completions must not start anything on track 1.
    dot->setAnimation(0, "jump", true);

    std::set<std::string> played;
    for (const auto& [minInterval, maxInterval, periods] : cases) {
        dot->randomAnimation(1, {"jump", "click"}, minInterval, maxInterval);
        std::set<int> seen;
        // Where two periods are possible, twelve draws make it very unlikely that one of them
        // never turns up.
        for (int i = 0; i < (periods.size() > 1 ? 12 : 2); ++i) {
            seen.insert(secondsUntilNextStart(1));
            played.insert(dot->skeleton()->track(1)->animationName());
        }
        EXPECT_EQ(seen, periods);
    }
    EXPECT_THAT(played, ElementsAre("click", "jump"));
}

TEST_F(SpineAnimationTest, ANewCallbackEndsRandomPlaybackEvenDuringItsWait) {
    dot->randomAnimation(1, {"jump"}, 1, 1);
    // Half a second into the wait: the animation ends after one second and the next would start
    // after two.
    wait(1.5f);
    std::vector<std::string> completed;
    dot->setOnCompleteCallback([&](const std::string& name) { completed.push_back(name); });
    dot->setAnimation(1, "click", false);
    wait(3);
    EXPECT_THAT(completed, ElementsAre("click"));
}

}  // namespace
