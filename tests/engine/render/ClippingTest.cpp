/*
 * Draws clipped and off-screen content and compares pixels of the 400 by 400 screen with values
 * worked out by geometry. Discs serve as stencils, since the distance to their centre tells
 * whether a point is covered. Some tests count ticks instead, to show that a stencil starts, stops
 * and is cleaned up along with its clipping node.
 */
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::SizeIs;

namespace {

Sprite* disc(Vec2 centre, int diameter, uint8_t alpha = 255) {
    auto* sprite = makeAuto<Sprite>(Texture::fromImage(*discImage(diameter, kWhite.withAlpha(alpha))).get());
    sprite->setPosition(centre);
    return sprite;
}

ClippingNode* addClip(Node* parent, Node* stencil, bool inverted = false) {
    auto* clip = parent->add<ClippingNode>(stencil);
    clip->setInverted(inverted);
    return clip;
}

}  // namespace

using ClippingNodeTest = EngineTest;

TEST_F(ClippingNodeTest, ClipsNestAndInvertAndLeaveNoTraceForLaterOnes) {
    // A pixel is judged by its centre, half a point up and to the right of its corner.
    const auto isIn = [](Vec2 point, Vec2 centre, float radius) {
        return glm::distance(point + 0.5f, centre) <= radius;
    };
    // The two low bits cover all combinations; 2, for example, inverts just the inner clip.
    for (const int inversions : {0, 1, 2, 3}) {
        const bool outerInverted = inversions & 1;
        const bool innerInverted = inversions & 2;
        scene->removeAllChildren();
        ClippingNode* outer = addClip(scene, disc({150, 200}, 200), outerInverted);
        addClip(outer, disc({250, 200}, 200), innerInverted)->add<ColorLayer>(kRed);
        // Drawn after the nested clip, this shows that the outer clip is in force again once the
        // inner one has ended.
        outer->add<ColorLayer>(kGreen, Size{400, 200});
        addClip(scene, disc({200, 280}, 100))->add<ColorLayer>(kBlue);

        // The tests run from the topmost layer down, so the first match wins. Image rows count
        // from the top and points from the bottom, hence 399 - row. Being inside a disc hides a
        // pixel exactly when that clip is inverted.
        const auto expected = patternImage(400, 400, [&](int column, int row) {
            const Vec2 point(column, 399 - row);
            if (isIn(point, {200, 280}, 50)) return kBlue;
            if (isIn(point, {150, 200}, 100) == outerInverted) return kBlack;
            if (point.y < 200) return kGreen;
            return isIn(point, {250, 200}, 100) == innerInverted ? kBlack : kRed;
        });
        EXPECT_TRUE(screenshot()->pixels() == expected->pixels()) << inversions;
    }
}

TEST_F(ClippingNodeTest, OnlyWhatIsAboveTheThresholdCovers) {
    ClippingNode* clip = addClip(scene, disc({50, 50}, 40, 180));
    clip->add<ColorLayer>(kRed);
    EXPECT_EQ(colorAt({50, 50}), kRed);
    // The disc's alpha is 180/255, about 0.71, which passes the default threshold but not 0.9.
    clip->setAlphaThreshold(0.9f);
    EXPECT_EQ(colorAt({50, 50}), kBlack);

    // Without a stencil nothing is covered, so the content vanishes, and appears in full when
    // inverted.
    clip->setStencil(nullptr);
    EXPECT_EQ(colorAt({50, 50}), kBlack);
    clip->setInverted(true);
    EXPECT_EQ(colorAt({50, 50}), kRed);
}

TEST_F(ClippingNodeTest, BeyondEightLevelsTheOuterClipsStillHold) {
    Node* innermost = scene;
    for (int level = 0; level < 10; ++level)
        innermost = addClip(innermost, disc({100, 100}, 200 - level * 10));
    innermost->add<ColorLayer>(kRed);
    EXPECT_EQ(colorAt({100, 100}), kRed);
    // This point is about 68 from the centre. The first seven discs, with radii down to 70,
    // contain it and the eighth, with radius 65, cuts it off, so the eighth clip must still work
    // although two more are nested inside.
    EXPECT_EQ(colorAt({148, 148}), kBlack);
    // Two clips lie beyond the limit, yet a single line is logged.
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(ClippingNodeTest, TheStencilLivesWithItsNode) {
    int ticks = 0;
    const auto tickingStencil = [&] {
        auto* stencil = makeAuto<Node>();
        stencil->schedule("tick", 0, [&](float) { ++ticks; });
        return stencil;
    };
    const auto ticksInAFrame = [&] {
        runFrames();
        // Reading the count also clears it, so each call reports its own frame.
        return std::exchange(ticks, 0);
    };
    const auto clip = makeRef<ClippingNode>(tickingStencil());
    EXPECT_EQ(ticksInAFrame(), 0);
    scene->addChild(clip);
    EXPECT_EQ(ticksInAFrame(), 1);

    // Holding the old stencil keeps it alive long enough to be asked whether it still runs.
    const RefPtr<Node> replaced = clip->stencil();
    clip->setStencil(tickingStencil());
    // Setting the same stencil again must neither release nor stop it.
    clip->setStencil(clip->stencil());
    EXPECT_FALSE(replaced->isRunning());
    EXPECT_EQ(ticksInAFrame(), 1);

    // With false the schedule is merely suspended and resumes on return; the plain call further
    // down drops it for good.
    clip->removeFromParent(false);
    EXPECT_EQ(ticksInAFrame(), 0);
    scene->addChild(clip);
    EXPECT_EQ(ticksInAFrame(), 1);
    clip->removeFromParent();
    scene->addChild(clip);
    EXPECT_EQ(ticksInAFrame(), 0);
}

TEST_F(ClippingNodeTest, AnActionOnTheStencilClosesAnIris) {
    ClippingNode* iris = addClip(scene, disc({200, 200}, 200), true);
    iris->add<ColorLayer>(kRed);
    iris->stencil()->runAction(act::scaleTo(1, 0));
    wait(0.5f);
    // Halfway the hole's radius is 50: a point 40 from the centre is still inside it, one at 60 is
    // not.
    EXPECT_EQ(colorAt({240, 200}), kBlack);
    EXPECT_EQ(colorAt({260, 200}), kRed);
    wait(0.5f);
    EXPECT_EQ(colorAt({200, 200}), kRed);
}

using RenderTextureTest = EngineTest;

TEST_F(RenderTextureTest, ADetachedNodeIsDrawnUprightWithItsClipsInAFrameThatIsNotRasterised) {
    const auto content = makeRef<Node>();
    content->setPosition({10, 0});
    // With the content's offset of 10 the disc's centre lies at (50, 80) in the picture, so
    // position and clip of a node without a parent must both count.
    addClip(content, disc({40, 80}, 80))->add<Sprite>(quartersTexture(80, 80).get())->setPosition({40, 80});
    content->add<ColorLayer>(kRed.withAlpha(128), Size{20, 20});

    RenderTexture* picture = RenderTexture::fromSize(100, 130);
    picture->setPosition({250, 265});
    scene->add<ColorLayer>(kWhite);
    scene->addChild(picture);
    // The drawing happens within a frame's update, and the picture has to keep its result for the
    // screenshot taken later.
    scene->scheduleOnce("render", 0, [&] { EXPECT_TRUE(picture->render(*content)); });
    runFrames();

    // The picture is placed by its centre: 250 - 100/2 and 265 - 130/2 give its lower left corner.
    const Vec2 corner{200, 200};
    const auto shot = screenshot();
    EXPECT_EQ(colorAt(*shot, corner + Vec2(40, 115)), kRed);
    EXPECT_EQ(colorAt(*shot, corner + Vec2(60, 45)), kYellow);
    // This point lies within the square sprite but outside the disc, so the clip must leave it
    // transparent.
    EXPECT_EQ(colorAt(*shot, corner + Vec2(12, 118)), kWhite);
    // Half-transparent red over white; multiplying by alpha twice would darken the result.
    EXPECT_THAT(colorAt(*shot, corner + Vec2(15, 5)), isColor({255, 127, 127}));

    // Rendering an empty node must wipe the former content.
    picture->render(*makeRef<Node>());
    EXPECT_EQ(colorAt(corner + Vec2(40, 115)), kWhite);
}

TEST_F(RenderTextureTest, RenderingInMidFrameDisturbsNeitherTheFrameNorTheNode) {
    // Renders its subject into a texture while the frame is being drawn. Both pointers have to be
    // set before the first frame, and the picture is kept alive by being a child.
    struct Mirror : Node {
        void prepareToDraw() override { picture->render(*subject); }
        RenderTexture* picture = nullptr;
        Node* subject = nullptr;
    };
    Node* holder = scene->add<Node>();
    holder->setPosition({300, 300});
    auto* mirror = addClip(scene, disc({0, 0}, 60))->add<Mirror>();
    mirror->subject = holder->add<ColorLayer>(kGreen, Size{50, 50});
    mirror->picture = RenderTexture::fromSize(50, 50);
    mirror->picture->setAnchor({});
    mirror->addChild(mirror->picture);

    runFrames();
    const auto shot = screenshot();
    // The subject appears at the picture's origin, so its holder's offset of 300 doesn't count
    // there.
    EXPECT_EQ(colorAt(*shot, {10, 10}), kGreen);
    // About 40 from the centre of a disc of radius 30, this shows that the clip still holds after
    // the render in mid-frame.
    EXPECT_EQ(colorAt(*shot, {28, 28}), kBlack);
    EXPECT_EQ(colorAt(*shot, {340, 340}), kGreen);
}
