/*
 * Checks colour layers, gradients and drawn shapes by the pixels they leave. Layers are judged at
 * single points, shapes mostly by the total of red in the frame, which redArea sums. That total
 * needs a black background and shapes that lie wholly in view.
 */
#include "engine/render/DrawNode.h"
#include "engine/render/GradientLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;

namespace {

/// How many pixels' worth of red the frame holds.
double redArea() {
    const auto shot = screenshot();
    double area = 0;
    // Pixels are four bytes with red first. An edge pixel that is half covered adds half a pixel,
    // so smoothed edges keep the sum true.
    for (size_t i = 0; i < shot->pixels().size(); i += 4) area += shot->pixels()[i] / 255.0;
    return area;
}

}  // namespace

using LayerTest = EngineTest;

TEST_F(LayerTest, AColourLayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    auto* layer = scene->add<ColorLayer>(kRed.withAlpha(102));
    EXPECT_EQ(layer->worldBox(), (Rect{0, 0, 400, 400}));
    EXPECT_EQ(layer->opacity(), 102);
    layer->setPosition({10, 0});
    // The layer fills 400 by 400, so its centre stays at (210, 200) and half the size puts its
    // lower left corner at (110, 100).
    layer->setScale(0.5f);
    EXPECT_EQ(colorAt({109, 100}), kBlack);
    EXPECT_THAT(colorAt({110, 100}), isColor({102, 0, 0}));
}

TEST_F(LayerTest, AGradientRunsEvenlyAlongItsDirection) {
    struct Case {
        Vec2 direction, start, middle, end;
    };
    for (const Case& c :
         {Case{{0, -1}, {9, 399}, {9, 200}, {9, 0}}, Case{{0, 0}, {9, 399}, {9, 200}, {9, 0}},
          Case{{5, 0}, {0, 9}, {200, 9}, {399, 9}}, Case{{1, 1}, {0, 0}, {399, 0}, {399, 399}}}) {
        scene->removeAllChildren();
        scene->add<ColorLayer>(kBlue);
        scene->add<GradientLayer>(kRed, kGreen.withAlpha(0), c.direction);
        const auto shot = screenshot();
        EXPECT_THAT(colorAt(*shot, c.start), isColor(kRed));
        // No green shows halfway, so a colour must fade together with its alpha. The cases also
        // show that a zero direction runs downwards, and that the length of a direction does not
        // matter.
        EXPECT_THAT(colorAt(*shot, c.middle), isColor({128, 0, 128}));
        EXPECT_THAT(colorAt(*shot, c.end), isColor(kBlue));
    }
}

using DrawNodeTest = EngineTest;

TEST_F(DrawNodeTest, ShapesCoverTheirTrueAreaAtAnyScale) {
    auto* node = scene->add<DrawNode>();
    node->setPosition({20.3f, 20.3f});
    const std::pair<std::function<void()>, double> cases[] = {
        {[&] {
             node->drawLine({0, 0}, {80, 60}, kRed);
         },
         100 * 2},
        {[&] {
             node->drawRectOutline({0, 0, 100, 50}, kRed);
         },
         102 * 52 - 98 * 48},
        {[&] {
             node->drawSolidCircle({50, 50}, 50, 100, kRed);
         },
         3.14 * 50 * 50},
    };
    for (const auto& [drawShape, area] : cases) {
        node->clear();
        drawShape();
        for (const float scale : {1.0f, 3.0f, 0.3f}) {
            node->setScale(scale);
            // Dividing by the square of the scale turns pixels back into the node's own units, so
            // line widths must scale too.
            EXPECT_NEAR(redArea() / (scale * scale), area, area * 0.04) << "at scale " << scale;
        }
    }
    node->clear();
    EXPECT_EQ(redArea(), 0);
}

TEST_F(DrawNodeTest, LinesAreCrispOnWholePixelsAndPolygonsJoinWithoutASeam) {
    auto* node = scene->add<DrawNode>(6);
    node->drawLine({10, 10}, {75, 10}, kRed);
    node->drawLine({5, 5}, {5, 5}, kRed);
    node->drawSolidPolygon(std::array{Vec2(0, 100), Vec2(50, 100), Vec2(0, 130)}, kRed);
    // The two triangles wind opposite ways and share a diagonal. A gap or a doubled edge along it
    // would move the sum away from 50 * 30, at half opacity as well. The line of no length adds
    // nothing.
    node->drawSolidPolygon(std::array{Vec2(50, 100), Vec2(0, 130), Vec2(50, 130)}, kRed);
    EXPECT_NEAR(redArea(), 65 * 6 + 50 * 30, 0.5);
    EXPECT_EQ(colorAt({10, 12}), kRed);
    EXPECT_EQ(colorAt({10, 13}), kBlack);

    node->setOpacity(128);
    EXPECT_NEAR(redArea(), (65 * 6 + 50 * 30) * 128 / 255.0, 0.5);
}
