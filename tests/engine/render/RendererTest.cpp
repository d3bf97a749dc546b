/*
 * Checks what the renderer puts on screen and how few draw calls it needs. Each test fills a
 * scene, draws it with runFrames or screenshot, and then reads the pixels or the counts of that
 * frame. Painter nodes call the renderer directly from within a frame. Points count upwards from
 * the lower left, image rows downwards from the top, and the scene measures 400 by 400 points
 * unless a test sets another design size.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;

namespace {

// Lends a test the draw step of a node: the function runs whenever the node is drawn. One that
// captures locals by reference must not run after the test body has ended.
class Painter : public Node {
public:
    using Paint = std::function<void(Renderer&, const Transform&, bool moved)>;
    explicit Painter(Paint paint) : _paint(std::move(paint)) {}

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override {
        _paint(renderer, toWorld, moved);
    }

private:
    Paint _paint;
};

Quad quadOver(const Rect& area, Color color = kWhite) {
    return makeQuad(area, {0, 0, 1, 1}, color);
}

class RendererTest : public EngineTest {
protected:
    FrameStats stats() const { return Renderer::shared().stats(); }
};

}  // namespace

TEST_F(RendererTest, TwoThousandSpritesOfOneSheetCostOneDrawCall) {
    const auto sheet = quartersTexture(16, 16);
    const auto red = makeRef<SpriteFrame>(sheet, Rect{0, 0, 8, 8}, Size{8, 8}, Vec2());
    const auto yellow = makeRef<SpriteFrame>(sheet, Rect{8, 8, 8, 8}, Size{8, 8}, Vec2());
    for (int i = 0; i < 2000; ++i) {
        auto* sprite = scene->add<Sprite>(i % 2 ? yellow : red);
        sprite->setPosition(Vec2(i % 50, i / 50) * 8.0f + 4.0f);
        // Opacity differs within the batch without splitting it. Sprite 3, centred on (28, 4), is
        // yellow at half opacity and gives (128, 128, 0) over black.
        if (i % 7 == 3) sprite->setOpacity(128);
    }
    runFrames();
    EXPECT_EQ(stats().drawCalls, 1) << "without rasterising";

    const auto shot = screenshot();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().quads, 2000);
    EXPECT_EQ(colorAt(*shot, {4, 4}), kRed);
    EXPECT_THAT(colorAt(*shot, {28, 4}), isColor({128, 128, 0}));
    EXPECT_EQ(colorAt(*shot, {396, 316}), kYellow);
}

TEST_F(RendererTest, MoreQuadsThanIndicesReachAreAllDrawn) {
    std::vector<Quad> quads;
    // 20,000 quads have 80,000 corners, more than the 65,536 values of a 16-bit index, which fits
    // the two draw calls expected below. At 400 to a row they cover the lowest 50 rows, image rows
    // 350 to 399.
    for (int i = 0; i < 20'000; ++i)
        quads.push_back(quadOver(Rect::from(Vec2(i % 400, i / 400), {1, 1}), kRed));
    scene->add<Painter>([&](Renderer& renderer, const Transform& toWorld, bool) {
        renderer.drawQuads(nullptr, quads, toWorld);
    });

    const auto shot = screenshot();
    EXPECT_EQ(stats().drawCalls, 2);
    const auto expected = patternImage(400, 400, [](int, int row) { return row >= 350 ? kRed : kBlack; });
    EXPECT_TRUE(shot->pixels() == expected->pixels());
}

TEST_F(RendererTest, WhatCannotBeSeenNeitherIsDrawnNorSplitsABatch) {
    const auto shown = solidTexture(10, 10, kRed);
    const auto other = solidTexture(10, 10, kGreen);
    scene->add<Sprite>(shown);
    // Centred on x = -5 and 10 wide, it ends exactly at the left edge: touching the view is not
    // enough to be drawn.
    scene->add<Sprite>(other)->setPosition({-5, 100});
    scene->add<Sprite>(other)->setOpacity(0);
    scene->add<Sprite>(other)->setScale(0);
    scene->add<Sprite>(other)->setX(NAN);
    scene->add<ColorLayer>();
    // Reaches from 399 to 409, so one point of it shows in the corner. It shares a draw call with
    // the first sprite only if nothing in between was batched.
    scene->add<Sprite>(shown)->setPosition({404, 404});
    runFrames();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().quads, 2);
}

TEST_F(RendererTest, InterleavedTexturesShareDrawCallsWhereTheyDoNotOverlap) {
    const auto tile = solidTexture(10, 10, kRed);
    const auto label = solidTexture(10, 10, kGreen);
    for (int i = 0; i < 5; ++i) {
        scene->add<Sprite>(tile)->setPosition({30.0f * i + 5, 5});
        scene->add<Sprite>(label)->setPosition({30.0f * i + 15, 5});
    }
    // Each covers some of the one before, which it must be drawn after. The first overlaps no label of the
    // row, and joins its tiles.
    for (int i = 0; i < 3; ++i) scene->add<Sprite>(i % 2 ? label : tile)->setPosition({100 + 2.0f * i, 100});
    const auto shot = screenshot();
    // Six tiles, then six labels, then the last tile, which lies over a label and so cannot join
    // the first call.
    EXPECT_EQ(stats().drawCalls, 3);
    EXPECT_EQ(colorAt(*shot, {125, 5}), kRed);
    EXPECT_EQ(colorAt(*shot, {135, 5}), kGreen);
    EXPECT_EQ(colorAt(*shot, {96, 100}), kRed);
    EXPECT_EQ(colorAt(*shot, {98, 100}), kGreen);
    EXPECT_EQ(colorAt(*shot, {108, 100}), kRed);
}

TEST_F(RendererTest, ColoursBlendOrAdd) {
    const auto glass = solidTexture(2, 2, {0, 255, 0, 128});
    scene->add<ColorLayer>(Color{200, 0, 0});
    scene->add<Painter>([&](Renderer& renderer, const Transform& toWorld, bool) {
        // Ordinary blending keeps 127/255 of the red, about 100, while additive keeps all 200. The
        // quad without a texture blends by its own alpha: 200 * 191/255 is 150, plus 64 of blue.
        renderer.drawQuad(glass, quadOver({0, 0, 10, 10}), toWorld);
        renderer.drawQuad(glass, quadOver({10, 0, 10, 10}), toWorld, Blend::Additive);
        renderer.drawQuad(nullptr, quadOver({20, 0, 10, 10}, {0, 0, 255, 64}), toWorld);
    });
    const auto shot = screenshot();
    EXPECT_THAT(colorAt(*shot, {5, 5}), isColor({100, 128, 0}));
    EXPECT_THAT(colorAt(*shot, {15, 5}), isColor({200, 128, 0}));
    EXPECT_THAT(colorAt(*shot, {25, 5}), isColor({150, 0, 64}));
}

TEST(Renderer, ASurfaceWithAlphaStaysOpaque) {
    // The surface needs 8 bits of alpha, so the test sets up its own host. The engine is declared
    // last and is therefore destroyed before the host and the folder it was given.
    const desktop::TempFolder folder;
    HeadlessHost host({40, 20}, {.alpha = 8});
    const Engine engine(host,
                        {.assetFolder = folder.path(), .writableFolder = folder.path(), .silent = true});
    Director& director = Director::shared();
    director.createView("test").setDesignSize({20, 20});
    auto* scene = makeAuto<Scene>();
    scene->add<ColorLayer>(kRed.withAlpha(77));
    scene->add<Sprite>(Texture::fromImage(*discImage(20, kGreen.withAlpha(200))).get());
    director.replaceScene(scene);
    director.runFrame(0);
    EXPECT_TRUE(screenshot()->isOpaque());
}

TEST_F(RendererTest, ClipRectanglesNestInAScaledViewBetweenBlackBars) {
    bool wasMoved = false;
    scene->add<Painter>([&](Renderer& renderer, const Transform& toWorld, bool moved) {
        wasMoved = moved;
        const auto fill = [&](Color color) {
            renderer.drawQuad(nullptr, quadOver({-500, -500, 1000, 1000}, color), toWorld);
        };
        fill(kBlue);
        renderer.pushClipRect({10, 10, 50, 50});
        // Clips intersect: 10 to 60 with 40 to 140 leaves 40 to 60 for the green. Popping brings
        // back 10 to 60 for the red, so pushes and pops must balance.
        renderer.pushClipRect({40, 40, 100, 100});
        fill(kGreen);
        renderer.popClipRect();
        fill(kRed.withAlpha(128));
        renderer.popClipRect();
    });
    // Two frames, because a node counts as moved in the first frame that draws it.
    runFrames(2);
    EXPECT_FALSE(wasMoved);

    // 400 by 400 pixels hold 100 by 200 points at a scale of min(4, 2) = 2, so the view covers
    // pixel columns 100 to 299. The new scale alone counts as a move.
    Director::shared().view()->setDesignSize({100, 200});
    const auto shot = screenshot();
    EXPECT_TRUE(wasMoved);
    EXPECT_EQ(Renderer::shared().pixelScale(), 2);
    EXPECT_EQ(shot->pixelAt(99, 200), kBlack);
    EXPECT_EQ(shot->pixelAt(100, 200), kBlue);
    EXPECT_EQ(shot->pixelAt(300, 200), kBlack);
    EXPECT_THAT(colorAt(*shot, {10, 10}), isColor({128, 0, 127}));
    EXPECT_THAT(colorAt(*shot, {59.5f, 59.5f}), isColor({128, 127, 0}));
    EXPECT_EQ(colorAt(*shot, {60, 50}), kBlue);
}

TEST_F(RendererTest, ATextureFreedInMidFrameIsStillDrawn) {
    scene->add<Painter>([](Renderer& renderer, const Transform& toWorld, bool) {
        // The test's only reference to the texture dies with this statement, so the renderer must
        // hold the texture until its quads are really drawn.
        renderer.drawQuad(solidTexture(2, 2, kRed).get(), quadOver({0, 0, 10, 10}), toWorld);
        renderer.drawQuad(solidTexture(2, 2, kGreen).get(), quadOver({10, 0, 10, 10}), toWorld);
    });
    const auto shot = screenshot();
    EXPECT_EQ(colorAt(*shot, {5, 5}), kRed);
    EXPECT_EQ(colorAt(*shot, {15, 5}), kGreen);
}

TEST_F(RendererTest, MipMapsAndRepeatWorkAtAnySize) {
    const auto stripes = Texture::fromImage(
        *patternImage(64, 64, [](int column, int) { return column % 4 ? kBlack : kWhite; }));
    const auto odd = quartersTexture(30, 30);
    const TextureParameters mipMappedAndRepeating{9987, 9987, 10497, 10497};
    stripes->setParameters(mipMappedAndRepeating);
    odd->setParameters(mipMappedAndRepeating);
    scene->add<Painter>([&](Renderer& renderer, const Transform& toWorld, bool) {
        // 128 texels fall on 16 pixels, 8 to each, so the columns are averaged. One in four is
        // white, and 255 / 4 gives 64. The point checked lies in the second copy of the texture.
        renderer.drawQuad(stripes, makeQuad({0, 0, 16, 16}, {0, 0, 2, 2}, kWhite), toWorld);
        renderer.drawQuad(odd, quadOver({100, 0, 60, 60}), toWorld);
    });
    const auto shot = screenshot();
    EXPECT_THAT(colorAt(*shot, {12, 4}), isColor({64, 64, 64}));
    EXPECT_EQ(colorAt(*shot, {115, 45}), kRed);
}
