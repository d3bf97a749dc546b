/*
 * Covers round pictures loaded from an address, sprites that know which batch they are in, and a
 * move that turns a node along a curve. Pictures are written as small one-coloured files, so a
 * test can read the colour of a point on the screen to learn which one is shown. Local addresses
 * are answered at once, while those of the loopback server need settle() before their result can
 * be seen. The tests use this difference to let an older request finish after a newer one.
 */
#include <cmath>

#include "engine/io/Files.h"
#include "engine/net/Network.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/images/UrlImageLoader.h"
#include "framework/nodes/Factories.h"
#include "framework/optional/widgets/BezierToWithRotation.h"
#include "framework/optional/widgets/LiveSprite.h"
#include "framework/optional/widgets/LiveSpriteBatchNode.h"
#include "framework/optional/widgets/RoundUrlSprite.h"
#include "tests/support/Peers.h"
#include "tests/support/Pictures.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using namespace std::chrono_literals;

/// Addresses of this form stand for the packaged file after the colon, and are answered at once.
constexpr char kLocal[] = "local:";

class SpritesTest : public UiTest {
protected:
    // The lower left corner of the 100 by 100 box that showRound() makes; kMiddle is the centre of
    // that box.
    static inline const Vec2 kCorner{150, 150};
    static inline const Vec2 kMiddle = kCorner + Vec2(50, 50);

    SpritesTest() {
        Network::shared().holdResults();
        writeAsset("red.png", pngBytes(*solidImage(200, 100, kRed)));
        writeAsset("blue.png", pngBytes(*solidImage(50, 50, kBlue)));
        writeAsset("yellow.png", pngBytes(*solidImage(50, 50, kYellow)));
        writeAsset("ring.png", pngBytes(*solidImage(53, 53, kGreen)));
        // Present but no picture, so it is found and then fails to decode.
        writeAsset("broken.png", "<html>");
        UrlImageLoader::getInstance().setBuiltinCacheCallback([](const std::string& url) {
            // The array's size counts the closing zero, so 1 is taken off: 7 - 1 = 6 characters
            // go, and "local:red.png" becomes "red.png". Other addresses get an empty answer and
            // are left to the network.
            return url.starts_with(kLocal) ? url.substr(std::size(kLocal) - 1) : std::string();
        });
    }

    RoundUrlSprite* showRound(const std::string& url) {
        RoundUrlSprite* sprite = RoundUrlSprite::create({100, 100}, url);
        sprite->setPosition(kCorner);
        scene->addChild(sprite);
        return sprite;
    }

    void settle() {
        // The transfers have to end first; the frames after them let the results reach the
        // sprites.
        Network::shared().waitForTransfers(60s);
        runFrames();
    }

    static Sprite* pictureOf(const ClippingNode* clip) {
        return static_cast<Sprite*>(clip->children().at(0).get());
    }

    LoopbackServer server;
};

// ---- Round pictures

TEST_F(SpritesTest, APictureFitsARoundClipAFewPointsLargerThanTheBox) {
    RoundUrlSprite* sprite = showRound(std::string(kLocal) + "red.png");
    const ClippingNode* clip = sprite->imageClip();
    ASSERT_NE(clip, nullptr);
    // The clip stands out 2 points on each side of the box, which makes it 104 wide. The picture
    // is 200 wide, so its scale is 104 / 200 = 0.52, and its centre lies at 104 / 2 = 52 within
    // the clip.
    EXPECT_EQ(clip->position(), Vec2(-2, -2));
    EXPECT_FLOAT_EQ(pictureOf(clip)->scale().x, 0.52f);
    EXPECT_EQ(pictureOf(clip)->position(), Vec2(52, 52));

    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
    // The picture is wide: it reaches the box's sides, but the circle cuts their ends off.
    EXPECT_THAT(colorAt(kCorner + Vec2(1, 50)), isColor(kRed));
    // At that scale the picture is 52 high and covers 24 to 76 of the box, so a square clip would
    // show red here. The point is about 53 from the middle, outside a circle of radius 52.
    EXPECT_THAT(colorAt(kCorner + Vec2(3, 75)), testing::Not(isColor(kRed)));
}

TEST_F(SpritesTest, AFileThatIsNoPictureRemovesTheLastOneAndForgetsIt) {
    RoundUrlSprite* sprite = showRound(std::string(kLocal) + "red.png");
    ASSERT_NE(TextureCache::shared().find("red.png"), nullptr);

    sprite->displayUrl(std::string(kLocal) + "broken.png");
    EXPECT_EQ(sprite->imageClip(), nullptr);
    // The sprite also drops the texture of the picture it no longer shows, so the cache does not
    // keep it.
    EXPECT_EQ(TextureCache::shared().find("red.png"), nullptr);
    EXPECT_THAT(log.takeErrors(), testing::SizeIs(1));

    // With the picture gone, a placeholder shows again, and the next picture takes its place.
    sprite->setPlaceHolder("yellow.png");
    ASSERT_NE(sprite->placeholderClip(), nullptr);
    EXPECT_THAT(colorAt(kMiddle), isColor(kYellow));
    sprite->displayUrl(std::string(kLocal) + "blue.png");
    EXPECT_EQ(sprite->placeholderClip(), nullptr);
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlue));

    // While a picture is shown, a placeholder is not put up.
    sprite->setPlaceHolder("yellow.png");
    EXPECT_EQ(sprite->placeholderClip(), nullptr);
    sprite->removeFromParent();
    // Gives the removed sprite time to be destroyed, which releases its texture. The sprite must
    // not be used after this.
    runFrames();
    EXPECT_EQ(TextureCache::shared().find("blue.png"), nullptr);
}

TEST_F(SpritesTest, ALateOrFailedAnswerLeavesWhatIsShown) {
    server.putFile("red", asText(pngBytes(*solidImage(10, 10, kRed))));
    RoundUrlSprite* sprite = showRound(server.url("/file/red"));
    // Asked for second but answered first. The red picture arrives during settle() and must not
    // replace the blue one.
    sprite->displayUrl(std::string(kLocal) + "blue.png");
    settle();
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlue));

    // Stands in the same place as the first sprite and is drawn over it, so the yellow below comes
    // from its placeholder.
    RoundUrlSprite* missing = showRound(server.url("/file/missing"));
    missing->setPlaceHolder("yellow.png");
    settle();
    EXPECT_EQ(missing->imageClip(), nullptr);
    EXPECT_NE(missing->placeholderClip(), nullptr);
    EXPECT_THAT(colorAt(kMiddle), isColor(kYellow));
}

TEST_F(SpritesTest, TheRingAppearsOnceItHasAWidthAndAnotherReplacesIt) {
    // No address, hence no picture: the ring is the only child this sprite can have.
    RoundUrlSprite* sprite = showRound("");
    sprite->setBorderRes("ring.png");
    EXPECT_EQ(sprite->borderSprite(), nullptr);

    sprite->setBorderWidth(3);
    const Sprite* ring = sprite->borderSprite();
    ASSERT_NE(ring, nullptr);
    // The ring goes 3 points beyond the box on each side: 100 + 2 * 3 = 106, from a picture of 53,
    // gives a scale of 2.
    EXPECT_FLOAT_EQ(ring->scale().x, 106.0f / 53);
    EXPECT_EQ(ring->position(), Vec2(50, 50));
    EXPECT_EQ(ring->zOrder(), 1);

    sprite->setBorderRes("ring.png");
    EXPECT_NE(sprite->borderSprite(), ring);
    // The former ring has to be taken out, even when the same picture is set again, or two would
    // lie on each other.
    EXPECT_EQ(sprite->children().size(), 1u);
}

// ---- Sprites that know their batch

TEST_F(SpritesTest, ASpriteKnowsWhetherAFrameComesFromItsBatchsTexture) {
    addFrame("atlas.png", 20, 20);
    addFrame("other.png", 20, 20);
    auto* batch = make<LiveSpriteBatchNode>(scene, "atlas.png");
    auto* sprite = makeAuto<LiveSprite>();
    auto* nested = makeAuto<LiveSprite>();
    // The frame exists, but a sprite outside a batch has nothing to compare it with.
    EXPECT_FALSE(sprite->checkSpriteFrameInBatch("atlas.png"));

    batch->addChild(sprite);
    // Nested sprites belong to the batch through their parent, not by being its direct children.
    sprite->addChild(nested);
    for (const LiveSprite* member : {sprite, nested}) {
        EXPECT_TRUE(member->checkSpriteFrameInBatch("atlas.png"));
        EXPECT_FALSE(member->checkSpriteFrameInBatch("other.png"));
        // An unknown frame is answered with false, the same as one from another texture.
        EXPECT_FALSE(member->checkSpriteFrameInBatch("none.png"));
    }
    EXPECT_TRUE(batch->checkSpriteFrameInBatch("atlas.png"));

    // However it is taken out, a sprite leaves the batch.
    nested->removeFromParent();
    // The three removals below take different calls. Each has to make the sprite forget its batch,
    // or it would go on answering for a texture it is no longer drawn with.
    EXPECT_FALSE(nested->checkSpriteFrameInBatch("atlas.png"));
    sprite->removeFromParentAndCleanup(true);
    EXPECT_FALSE(sprite->checkSpriteFrameInBatch("atlas.png"));
    batch->addChild(sprite);
    batch->removeAllChildren();
    EXPECT_FALSE(sprite->checkSpriteFrameInBatch("atlas.png"));
    // A batch whose own picture cannot be found matches no frame.
    EXPECT_FALSE(make<LiveSpriteBatchNode>(scene, "none.png")->checkSpriteFrameInBatch("atlas.png"));
}

TEST_F(SpritesTest, ASpriteShowsAWholeFileBeforeAFrameOfTheSameName) {
    // The file of this name is 50 by 50 and the frame 10 by 10, so the texture rectangle tells
    // which of them was used.
    addFrame("blue.png", 10, 10);
    addFrame("frame.png", 30, 30);
    auto* sprite = makeAuto<LiveSprite>();
    sprite->setSpriteFrame("blue.png");
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 50, 50}));
    sprite->setSpriteFrame("frame.png");
    EXPECT_EQ(sprite->texture(), SpriteFrameCache::shared().find("frame.png")->texture());
    // The same through the engine's sprite, as code that knows no live sprites names its pictures.
    Sprite& plain = *sprite;
    EXPECT_TRUE(plain.setImage("blue.png"));
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 50, 50}));
    // A name that is neither file nor frame is refused, and the sprite keeps its picture.
    EXPECT_FALSE(plain.setImage("none.png"));
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 50, 50}));

    const RefPtr<Texture> texture = solidTexture(40, 40, kRed);
    EXPECT_EQ(LiveSprite::createWithTexture(texture, {0, 0, 10, 20})->contentSize(), Size(10, 20));
    EXPECT_EQ(LiveSprite::createWithSpriteFrame(nullptr), nullptr);
}

// ---- A move along a curve

TEST_F(SpritesTest, ANodeTurnsAlongTheCurveAndKeepsItsTurnWhereTheCurveHasNoDirection) {
    struct Case {
        Bezier curve;
        float time;
        Vec2 position;
        float rotation;
    };
    // Control points and end, relative to the start. Halfway, x is 0.375 * 100 + 0.125 * 100 = 50
    // and y is 0.375 * (100 + 100) = 75. The curve is level there, so the rotation is 0; it starts
    // straight up at -90 and ends straight down at 90.
    const Bezier arch{{0, 100}, {100, 100}, {100, 0}};
    // The second control point is the end, where the curve stops turning.
    const Bezier flat{{0, 100}, {100, 0}, {100, 0}};
    const Case cases[] = {
        {arch, 0.5f, {50, 75}, 0},
        {arch, 0, {0, 0}, -90},
        {arch, 1, {100, 0}, 90},
        {flat, 1, {100, 0}, 45},
    };
    for (const Case& test : cases) {
        auto* node = scene->add<Node>();
        // The clone is what runs, so the copy has to carry the curve and the duration.
        BezierToWithRotation* action = BezierToWithRotation::create(2, test.curve)->clone();
        // Differs from the turns expected on the arch, so a rotation that was never set would be
        // noticed. On the flat curve's end it is the value to be kept.
        node->setRotation(45);
        action->start(node);
        // The cases give a share of the way, while seek() takes seconds of an action that lasts 2.
        action->seek(test.time * 2);
        EXPECT_THAT(node->position(), isNear(test.position)) << test.time;
        // At the end of the flat curve the direction has length 0, and dividing by that would give
        // NaN.
        EXPECT_FALSE(std::isnan(node->rotation()));
        EXPECT_NEAR(node->rotation(), test.rotation, 0.01f) << test.time;
    }

    auto* node = scene->add<Node>();
    node->setPosition({100, 0});
    node->runAction(BezierToWithRotation::create(1, {{100, 100}, {200, 100}, {200, 0}}));
    wait(0.5f);
    // The curve counts from where the node stands: (100, 0) + (50, 75). The tolerance allows for
    // time that moves in whole frames.
    EXPECT_THAT(node->position(), isNear({150, 75}, 1));
}

}  // namespace
}  // namespace tests
