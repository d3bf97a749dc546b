/*
 * Checks sprites, nine-slices and progress timers, mostly on one trimmed picture of four coloured
 * quarters. Its empty border must count in every flip, stretch and sweep although it has no pixels
 * in the sheet. Expected results are strings with one letter for each point, read from a single
 * screenshot by lettersAt.
 */
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;

namespace {

/// Quarters of 40 points at (20, 0) in a picture of 100 by 100, taken from the middle of a white sheet.
RefPtr<SpriteFrame> trimmedQuarters() {
    const auto quarters = quartersImage(80, 80);
    // White surrounds the quarters in the sheet, so a texture coordinate that strays outside the
    // frame shows up as W.
    const auto sheet = Texture::fromImage(*patternImage(100, 120, [&](int column, int row) {
        const bool inside = column >= 10 && column < 90 && row >= 30 && row < 110;
        return inside ? quarters->pixelAt(column - 10, row - 30) : kWhite;
    }));
    return makeRef<SpriteFrame>(sheet, Rect{10, 30, 80, 80}, Size{100, 100}, Vec2(20, 0));
}

/// The letter of the nearest of the pure colours at each point, with '.' for black.
std::string lettersAt(const std::vector<Vec2>& points) {
    const auto shot = screenshot();
    std::string letters;
    for (const Vec2& point : points) {
        const Color color = colorAt(*shot, point);
        // Red counts 1, green 2 and blue 4, so yellow is 1 + 2 = 3 and picks the Y.
        letters += ".RGYBMCW"[(color.r > 127) + 2 * (color.g > 127) + 4 * (color.b > 127)];
    }
    return letters;
}

}  // namespace

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ATrimmedFrameFlipsStretchesAndTurnsAsTheWholePictureWould) {
    auto* sprite = scene->add<Sprite>(trimmedQuarters().get());
    sprite->setPosition({50, 50});
    const std::vector<Vec2> corners = {{10, 90}, {90, 90}, {10, 10}, {90, 10}, {30, 70}};
    EXPECT_EQ(lettersAt(corners), "...YR");

    sprite->setFlippedX(true);
    EXPECT_EQ(lettersAt(corners), "..Y.G");
    sprite->setFlippedY(true);
    EXPECT_EQ(lettersAt(corners), "Y...Y");
    sprite->setRotation(90);
    EXPECT_EQ(lettersAt(corners), ".Y..G");

    sprite->setRotation(0);
    sprite->setAnchor({});
    sprite->setContentSize({200, 100});
    // Both flips still hold, so the picture fills the left 80 of its 100 columns. Stretched to
    // twice the width from x = 50, it ends at 210: 205 is still blue and 215 lies in the border.
    EXPECT_EQ(lettersAt({{55, 145}, {205, 145}, {215, 145}}), "YB.");

    sprite->setColor({128, 255, 255});
    sprite->setOpacity(128);
    // Yellow times the tint is (128, 255, 0), and half opacity over black halves that.
    EXPECT_THAT(colorAt({55, 145}), isColor({64, 128, 0}));

    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{200, 100}));
    EXPECT_EQ(colorAt({55, 145}), kBlack);
}

using NineSliceTest = EngineTest;

TEST_F(NineSliceTest, CornersKeepTheirSizeUntilTheyMustShrink) {
    auto* slices = scene->add<NineSlice>();
    slices->setAnchor({});
    slices->setContentSize({50, 50});
    EXPECT_EQ(colorAt({5, 5}), kBlack) << "no image yet";

    // Only a piece of the red quarter stretches.
    slices->setFrame(trimmedQuarters().get());
    // The insets name the piece that stretches, counted from the upper left. 30 columns on the
    // left and 60 on the right keep their size, so green, 20 columns into the right part, starts
    // at 240 + 20 = 260. Likewise the lower 60 rows stay, with blue below 40.
    slices->setCapInsets({30, 30, 10, 10});
    slices->setContentSize({300, 200});
    EXPECT_EQ(lettersAt({{19, 100}, {20, 100}, {259, 100}, {260, 100}, {299, 100}}), ".RRGG");
    EXPECT_EQ(lettersAt({{100, 39}, {100, 40}, {100, 179}, {100, 180}}), "BRR.");

    // The fixed columns need 30 + 60 = 90 but have 45, so both sides shrink by half and the middle
    // vanishes. Red then starts at 10 and green at 15 + 10 = 25.
    slices->setContentSize({45, 200});
    EXPECT_EQ(lettersAt({{9, 100}, {10, 100}, {24, 100}, {25, 100}, {44, 100}, {45, 100}}), ".RRGG.");
}

TEST_F(NineSliceTest, ZeroInsetsStretchTheMiddleThirdAndWildOnesStillFillTheBox) {
    const auto framed = Texture::fromImage(*patternImage(30, 30, [](int column, int row) {
        return std::min({column, row, 29 - column, 29 - row}) < 9 ? kRed : kGreen;
    }));
    auto* slices = scene->add<NineSlice>(framed);
    slices->setAnchor({});
    slices->setContentSize({300, 300});
    EXPECT_EQ(lettersAt({{8, 150}, {9, 150}, {150, 290}, {150, 291}}), "RGGR");

    // An empty middle, one outside the picture and one larger than it. The box must still be
    // filled from corner to corner, whatever the centre shows.
    for (const Rect insets : {Rect{15, 15, 0, 0}, Rect{50, 50, 10, 10}, Rect{-5, -5, 99, 99}}) {
        slices->setCapInsets(insets);
        EXPECT_THAT(lettersAt({{0, 0}, {150, 150}, {299, 299}}), testing::MatchesRegex("R[RG]R"));
    }
}

using ProgressTimerTest = EngineTest;

TEST_F(ProgressTimerTest, ASweepUncoversATrimmedPictureFromTheTop) {
    auto* timer = scene->add<ProgressTimer>(makeAuto<Sprite>(trimmedQuarters().get()));
    timer->setPosition({50, 50});
    // One point in each eighth of the turn, then one in the trimmed border.
    const std::vector<Vec2> points = {{62, 75}, {75, 62}, {75, 38}, {62, 25}, {38, 25},
                                      {25, 38}, {25, 62}, {38, 75}, {60, 90}};
    // Each 12.5 percent uncovers one more point, clockwise. Values above 100 act as 100, and NaN
    // uncovers nothing.
    const std::pair<float, std::string> cases[] = {
        {0, "........."},     {12.5f, "G........"}, {50, "GGYY....."},  {62.5f, "GGYYB...."},
        {99.9f, "GGYYBBRR."}, {250, "GGYYBBRR."},   {NAN, "........."},
    };
    for (const auto& [percentage, expected] : cases) {
        timer->setPercentage(percentage);
        EXPECT_EQ(lettersAt(points), expected) << percentage;
    }

    timer->setMidpoint({0, 0});
    // An eighth of a turn about the lower left corner uncovers what lies above the diagonal: (25,
    // 38) shows, (38, 25) does not.
    timer->setPercentage(12.5f);
    EXPECT_EQ(lettersAt(points), "G....BRR.") << "about a point outside the trimmed picture";
}

TEST_F(ProgressTimerTest, ABarGrowsOutOfItsMidpoint) {
    auto* timer = scene->add<ProgressTimer>(makeAuto<Sprite>(trimmedQuarters().get()));
    timer->setPosition({50, 50});
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPercentage(30);

    // The bar grows from the left edge at full height. 30 percent is taken of the whole picture's
    // 100 points, border included, so it ends at x = 30.
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    EXPECT_EQ(lettersAt({{19, 5}, {29, 5}, {29, 79}, {30, 5}}), ".BR.");

    timer->setMidpoint({1, 0});
    timer->setBarChangeRate({0, 1});
    EXPECT_EQ(lettersAt({{20, 29}, {99, 29}, {99, 30}}), "BY.");

    timer->sprite()->setColor({128, 255, 255});
    timer->setColor({255, 128, 255});
    timer->setOpacity(128);
    EXPECT_THAT(colorAt({90, 10}), isColor({64, 64, 0}));
}
