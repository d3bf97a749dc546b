/*
 * Runs skeleton animations, fireworks and pooled effects through simulated frames and checks what
 * they show. The fixture writes a small skeleton, atlas, picture and particle file as assets; the
 * tests build nodes from them, let time pass, and read track times, pixels or child lists. Errors
 * that a test provokes are taken from `log` and counted there. The atlas loader and the pools are
 * shared, and several tests end their hold on something while nodes are still using it.
 */
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/kd_Spine.h"
#include "Classes/ui/pools/QelvarCache.h"
#include "framework/nodes/Factories.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Skeletons.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

namespace {

constexpr char kSpark[] = R"(<plist><dict>
    <key>texture</key><string>dot.png</string> <key>burst</key><integer>5</integer>
</dict></plist>)";

class DecorationsTest : public EngineTest {
protected:
    static inline const Vec2 kMiddle{200, 200};
    static inline const Vec2 kOffScreen{900, 200};
    static constexpr Rect kCullRect{-5, -5, 10, 10};

    DecorationsTest() {
        writeAsset("dot.json", kDotSkeleton);
        writeAsset("dot.atlas", kDotAtlas);
        // Both spark.plist and the fireworks in particle/ name their texture without a folder, so
        // a copy lies beside each.
        for (const char* path : {"dot.png", "particle/dot.png"}) {
            writeAsset(path, pngBytes(*solidImage(10, 10, kWhite)));
        }
        writeAsset("spark.plist", kSpark);
        picture->setPosition(kMiddle);
    }

    // With the default empty rectangle a part is never culled; kCullRect lets it rest while it is
    // off the screen.
    kd_Spine* addPart(const Rect& cullRect = {}) {
        auto* part =
            qelvar::make<kd_Spine>(picture, "dot.json", kd_AtlasLoader::shared().load("dot.atlas"), cullRect);
        part->setLoopAnimation();
        return part;
    }

    static float loopTime(const kd_Spine* part) { return part->track(kd_Spine::kLoopTrack)->time(); }

    Node* picture = scene->add<Node>();
};

TEST_F(DecorationsTest, APartOfThePictureAdvancesOnEveryThirdFrame) {
    const kd_Spine* part = addPart();
    std::vector<long> milliseconds;
    for (int i = 0; i < 6; ++i) {
        runFrames();
        milliseconds.push_back(std::lround(loopTime(part) * 1000));
    }
    // Three frames of 1/60 s make 50 ms: the first two add nothing, the third adds all three at
    // once, and the sixth does so again.
    EXPECT_THAT(milliseconds, ElementsAre(0, 0, 50, 50, 50, 100));

    EXPECT_FALSE(qelvar::make<kd_Spine>(picture, "dot.json", nullptr));
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(DecorationsTest, ACulledPartRestsAndCatchesUpWhenItIsDrawnAgain) {
    picture->setPosition(kOffScreen);
    const kd_Spine* culled = addPart(kCullRect);
    const kd_Spine* neverCulled = addPart();
    wait(3);
    EXPECT_EQ(loopTime(culled), 0);
    // Steps of 50 ms can leave this part one step behind, hence a wider tolerance than for the
    // part that has just caught up.
    EXPECT_THAT(loopTime(neverCulled), FloatNear(3, 0.06f));

    picture->setPosition(kMiddle);
    screenshot();
    EXPECT_THAT(loopTime(culled), FloatNear(3, 0.02f));
}

TEST_F(DecorationsTest, AListenerMayTearDownThePictureWhileItIsDrawn) {
    picture->setPosition(kOffScreen);
    int completions = 0;
    // The list is built before the first pass, so both parts exist by then. Two seconds off the
    // screen put the end of both jumps into one later drawing.
    for (kd_Spine* part : {addPart(kCullRect), addPart(kCullRect)}) {
        part->setTreasureJumpAnimation();
        part->setCompletionListener([&](const AnimationTrack&) {
            ++completions;
            // The first listener to run takes away both parts, their parent and the atlas in
            // mid-drawing. The other must then stay silent, so the count ends at 1.
            picture->removeAllChildren();
            picture->removeFromParent();
            kd_AtlasLoader::shared().unload("dot.atlas");
        });
    }
    wait(2);
    picture->setPosition(kMiddle);
    runFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(DecorationsTest, PausingNeedsAnAnimationOnItsTrackAndThenStopsAllTracks) {
    kd_Spine* part = addPart();
    // The treasure track is still empty, so this pause does nothing and the loop runs on to about
    // one second.
    part->pauseAnimation(0.5f, kd_Spine::kTreasureTrack);
    wait(1);
    const float paused = loopTime(part);
    EXPECT_GT(paused, 0.9f);

    part->setTreasureClickAnimation();
    // Now that the track has an animation, it is set to exactly 0.5 s and the loop track freezes
    // where it stood.
    part->pauseAnimation(0.5f, kd_Spine::kTreasureTrack);
    wait(1);
    EXPECT_EQ(loopTime(part), paused);
    EXPECT_EQ(part->track(kd_Spine::kTreasureTrack)->time(), 0.5f);

    part->resumeLoopAnimation(5);
    wait(1);
    EXPECT_THAT(loopTime(part), FloatNear(6, 0.06f));
}

TEST_F(DecorationsTest, RecolouringASlotReachesOneNodeOnly) {
    auto* painted = qelvar::make<qelvar::SpineAnimation>(picture, "dot.json");
    qelvar::make<qelvar::SpineAnimation>(picture, "dot.json")->setX(50);
    // Both nodes come from the same file, so a colour written into shared data would also show on
    // the second one, at x 250.
    setAttachmentsColor(painted, "dot", Color4BToSpineColor({255, 128, 0}));
    setAttachmentsColor(painted, "lid", Color4BToSpineColor(kBlue));
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    EXPECT_THAT(colorAt(kMiddle), isColor({255, 128, 0}));
    EXPECT_THAT(colorAt({250, 200}), isColor(kWhite));
}

TEST_F(DecorationsTest, FireworksStartAtTheEdgesAndGoWhenTheyAreOver) {
    // The second is missing, which must not stop the others.
    for (const char* name : {"done_flower", "Endfire1", "Endfire3", "Endfire4"}) {
        writeAsset("particle/" + std::string(name) + ".plist", kSpark);
    }
    picture->setContentSize({300, 400});
    makeTopFireworks(picture, 100);
    makeEndFireworks(picture, 100);
    EXPECT_THAT(log.takeErrors(), SizeIs(1));

    std::vector<Vec2> places;
    for (const Node* effect : picture->children()) places.push_back(effect->position());
    EXPECT_THAT(places,
                ElementsAre(isNear({150, 405}), isNear({0, 100}), isNear({300, 100}), isNear({300, 100})));
    wait(1.1f);
    EXPECT_THAT(picture->children(), SizeIs(0));
}

TEST_F(DecorationsTest, APoolGrowsWhileItsEffectsAreInUseAndRestartsThoseThatComeBack) {
    ParticleSystem* first = QelvarCache::getParticle("spark.plist");
    scene->addChild(first);
    ParticleSystem* second = QelvarCache::getParticle("spark.plist");
    ASSERT_NE(second, first);
    scene->addChild(second);
    wait(1.1f);

    ASSERT_EQ(QelvarCache::getParticle("spark.plist"), first);
    scene->addChild(first);
    const WeakPtr<Node> idle = second;
    // The scene keeps the first effect alive, while the second is idle and must go with the pool.
    QelvarCache::clearAll();
    runFrames(2);
    EXPECT_EQ(first->particleCount(), 5u);
    EXPECT_FALSE(idle.get());

    EXPECT_FALSE(QelvarCache::getParticle("missing.plist"));
    EXPECT_FALSE(QelvarCache::getSprite("missing.png"));
    EXPECT_THAT(log.takeErrors(), SizeIs(2));
}

TEST_F(DecorationsTest, APooledSkeletonComesBackUprightAndOpaqueAndPlaysAgain) {
    // Of these two changes only the scale survives: an effect is handed out with scale 2 but
    // rotation 0.
    QelvarCache::setSpineAnimationResetCallback([](Node* node) {
        node->setScale(2);
        node->setRotation(45);
    });
    QelvarCache::preloadSpineAnimation("dot.json", 2);
    std::vector<Node*> completed;
    for (int use = 0; use < 2; ++use) {
        qelvar::SpineAnimation* burst = QelvarCache::getSpineAnimation("dot.json");
        EXPECT_EQ(burst->scale(), Vec2(2, 2));
        EXPECT_EQ(burst->rotation(), 0);
        EXPECT_EQ(burst->opacity(), 255);

        scene->addChild(burst);
        burst->setOpacity(10);
        burst->setAnimation(1, "jump", false);
        burst->setOnCompleteCallback([&completed, burst](const std::string&) {
            completed.push_back(burst);
            // Leaving the parent frees the node for the next round, which gets the same one
            // although two were preloaded.
            burst->removeFromParent();
        });
        wait(1.1f);
    }
    ASSERT_THAT(completed, SizeIs(2));
    EXPECT_EQ(completed[0], completed[1]);
}

}  // namespace
