/*
 * Checks the widgets that arrange or fill space: padding around a child, mirrored rows, tiled
 * sprites, cropped backgrounds and a text field. Expected boxes are computed by hand for plain
 * boxes of known size, and pixels are sampled where only drawing can prove the result. Coordinates
 * start at the lower left. The row lays out its children when a frame is drawn, so its test takes
 * a screenshot before reading positions.
 */
#include "engine/render/SpriteFrameCache.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "framework/widgets/BgSprite.h"
#include "framework/widgets/LayoutRow.h"
#include "framework/widgets/Padding.h"
#include "framework/widgets/RepeatSprite.h"
#include "framework/widgets/TextField.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

using LayoutHelpers = WidgetFixture;

Node* addBox(Node* parent, Size size, Vec2 position = {}) {
    Node* box = parent->add<Widget>();
    box->setContentSize(size);
    box->setPosition(position);
    return box;
}

TEST_F(LayoutHelpers, PaddingWrapsItsChildWithinItsLimits) {
    // The padding adds 30 to the width and 15 to the height, and a limit of 0 means none. Spare
    // room from a minimum is halved: 200 - 130 = 70 puts the child at 10 + 35 = 45. A maximum of
    // 130 leaves 100, so a child of 200 by 40 shrinks to 100 by 20, yet the height still counts
    // the unshrunk 40 and stays 55. A maximum of 20 is less than the padding itself, so the child
    // shrinks to nothing.
    const struct {
        Size child, min, max, size;
        Rect childBox;
    } cases[] = {
        {{100, 40}, {}, {}, {130, 55}, {10, 5, 100, 40}},
        {{100, 40}, {200, 0}, {}, {200, 55}, {45, 5, 100, 40}},
        {{100, 40}, {0, 75}, {}, {130, 75}, {10, 15, 100, 40}},
        {{200, 40}, {}, {130, 0}, {130, 55}, {10, 5, 100, 20}},
        {{200, 40}, {}, {130, 25}, {130, 25}, {10, 5, 50, 10}},
        {{200, 0}, {}, {130, 0}, {130, 15}, {10, 5, 100, 0}},
        {{200, 40}, {}, {20, 0}, {20, 55}, {10, 5, 0, 0}},
    };
    for (const auto& expected : cases) {
        // The child's box must come out the same whether or not its position refers to its anchor.
        for (const bool ignoresAnchor : {false, true}) {
            auto* padding = create<Padding>();
            padding->setPadding({10, 5, 20, 10});
            padding->setMinSize(expected.min);
            padding->setMaxSize(expected.max);
            Node* child = addBox(padding, expected.child);
            child->setIgnoresAnchor(ignoresAnchor);
            EXPECT_EQ(padding->contentSize(), expected.size);
            EXPECT_EQ(child->boundingBox(), expected.childBox);
        }
    }
}

TEST_F(LayoutHelpers, PaddingFollowsItsChildAndUndoesItsOwnShrinking) {
    writeAsset("red.png", pngBytes(*solidImage(9, 9, kRed)));
    auto* padding = make<Padding>(scene);
    padding->setPosition({200, 200});
    padding->setPadding({10, 10, 10, 10});
    padding->setMaxSize({120, 0});
    Node* child = addBox(padding, {200, 20});
    EXPECT_EQ(padding->contentSize(), (Size{120, 40}));
    padding->setBackground("red.png", {3, 3, 3, 3});
    // At 120 wide and centred on 200, the background reaches 260 and covers this point. Once the
    // child is 40 wide, the whole is 60 and ends at 230.
    EXPECT_THAT(colorAt({255, 200}), isColor(kRed));

    child->setContentSize({40, 20});
    EXPECT_THAT(colorAt({255, 200}), testing::Not(isColor(kRed)));
    // The first child size was scaled by half to fit. The smaller one fits as it is, so it must
    // show at its full 40 by 20 and not inherit that scale.
    EXPECT_EQ(child->boundingBox(), (Rect{10, 10, 40, 20}));
}

TEST_F(LayoutHelpers, PaddingThatGrowsIntoViewIsDrawnAmongManySiblings) {
    writeAsset("red.png", pngBytes(*solidImage(9, 9, kRed)));
    Node* strip = scene->add<Node>();
    auto* padding = make<Padding>(strip);
    padding->setBackground("red.png", {3, 3, 3, 3});
    padding->setAnchor({0, 0});
    padding->setPosition({-100, 200});
    padding->setPadding({10, 10, 10, 10});
    // Enough for the strip to pass over those out of view.
    while (strip->children().size() < 64) addBox(strip, {});
    EXPECT_THAT(colorAt({100, 210}), testing::Not(isColor(kRed)));

    // With no child the padding is 20 wide and lies left of the screen. It now becomes 310 wide
    // and reaches from -100 to 210, so the strip must notice the new bounds and stop passing it
    // over.
    padding->setPadding({10, 10, 300, 10});
    EXPECT_THAT(colorAt({100, 210}), isColor(kRed));
}

TEST_F(LayoutHelpers, ARowMirrorsEachChildOnceAndOnlyFromRightToLeft) {
    setSupportedLangs({Language::English, Language::Arabic});
    Node* holder = addBox(scene, {300, 100});
    auto* row = make<LayoutRow>(holder, true);
    Node* first = addBox(row, {50, 10}, {45, 5});
    // The same box in a row created with false, which must stay where it is in either direction.
    Node* optedOut = addBox(make<LayoutRow>(holder, false), {50, 10}, {45, 5});
    screenshot();
    EXPECT_EQ(first->boundingBox().x, 20);

    setLang(Language::Arabic);
    log.takeErrors();  // There are no string tables.
    screenshot();
    // The box from 20 to 70 in a holder of 300 is mirrored to 230 to 280. The position now names
    // the right edge of the box.
    EXPECT_THAT(first->position(), isNear({280, 5}));
    EXPECT_EQ(first->boundingBox().x, 230);
    EXPECT_EQ(optedOut->boundingBox().x, 20);

    Node* later = addBox(row, {30, 10}, {100, 0});
    later->setIgnoresAnchor(true);
    // A child added later is mirrored by itself, from 100 to 130 over to 170 to 200. The first one
    // must not be flipped back by the second layout.
    screenshot();
    EXPECT_EQ(first->boundingBox().x, 230);
    EXPECT_EQ(later->boundingBox(), (Rect{170, 0, 30, 10}));
}

TEST_F(LayoutHelpers, TilesOfTheUntrimmedSizeCoverTheAreaFromItsTopLeft) {
    SpriteFrameCache::shared().addSheetText(R"(<plist><dict><key>frames</key><dict><key>tile.png</key><dict>
        <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>20</integer><key>height</key><integer>30</integer>
        <key>trimLeft</key><integer>10</integer></dict></dict></dict></plist>)",
                                            solidTexture(20, 30, kRed).get());
    const auto* tiles = create<RepeatSprite>("tile.png", Size{100, 50});
    EXPECT_EQ(tiles->contentSize(), (Size{100, 50}));
    // Trimming took 10 from the left, so a tile counts as 30 by 30 and not 20 by 30. Covering 100
    // by 50 takes 4 columns and 2 rows.
    ASSERT_EQ(tiles->children().size(), 8u);
    // Tiles start at the top left: the first centre is at 50 - 15 = 35 in height. The last is at 3
    // * 30 + 15 = 105, past the right edge, but the content size stays as asked.
    EXPECT_THAT(tiles->children().front()->position(), isNear({15, 35}));
    EXPECT_THAT(tiles->children().back()->position(), isNear({105, 5}));
    // An empty area gives the size of a single tile.
    EXPECT_EQ(create<RepeatSprite>("tile.png", Size{})->contentSize(), (Size{30, 30}));

    EXPECT_EQ(create<RepeatSprite>("missing.png", Size{100, 50}), nullptr);
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(LayoutHelpers, ABackgroundIsCroppedOnlyWhenItCoversTheScreenWithRoomToSpare) {
    const struct {
        int width, height;
        Size kept;
    } cases[] = {{408, 412, {400, 400}}, {408, 410, {408, 410}}, {420, 399, {420, 399}}};
    // The screen is 400 by 400. A picture of 408 by 412 is cropped to it, one of 408 by 410 has
    // too little to spare and is left whole, and one of 399 in height does not cover the screen.
    for (const auto& [width, height, kept] : cases) {
        const std::string file = std::to_string(height) + ".png";
        writeAsset(file, pngBytes(*solidImage(width, height, kRed)));
        EXPECT_EQ(BgSprite::create(file)->contentSize(), kept) << file;
    }
    EXPECT_EQ(BgSprite::create("missing.png"), nullptr);
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(LayoutHelpers, ABackgroundKeepsItsMiddleAndSharesItsTexture) {
    // Cropping 500 by 440 to 400 by 400 about the middle removes 50 columns on the left and 20
    // rows at the top. The marked pixel is then the top left one on the screen; a crop from a
    // corner would miss it.
    const auto marked = [](int column, int row) { return column == 50 && row == 20 ? kRed : kBlue; };
    writeAsset("bg.png", pngBytes(*patternImage(500, 440, marked)));
    BgSprite* background = BgSprite::create("bg.png");
    background->setPosition({200, 200});
    scene->addChild(background);
    EXPECT_THAT(colorAt({0, 399}), isColor(kRed));
    EXPECT_EQ(BgSprite::create("bg.png")->texture(), background->texture());
}

TEST_F(LayoutHelpers, ATextFieldReportsTypingAndMayGoWhileItIsEdited) {
    auto* field = make<TextField>(scene, Size{200, 60}, 28.0f);
    field->setPosition({200, 200});
    std::vector<std::string> heard;
    field->onTextChanged = [&](const std::string& text) { heard.push_back(text); };
    // Text set by code is not reported: below, only the typed change is heard.
    field->setString("a");
    field->setOutlineColor(kRed);
    // The field is 200 wide and centred on 200, so this point lies on its left edge, where the
    // outline runs.
    EXPECT_THAT(colorAt({100, 200}), isColor(kRed));

    tap({280, 200});
    input().textFocus()->insertText("b");
    EXPECT_THAT(heard, testing::ElementsAre("ab"));
    EXPECT_EQ(field->getString(), "ab");
    // The field is still being edited when it goes. The frames that follow must run without
    // reaching for it.
    field->removeFromParent();
    runFrames();
}

}  // namespace
}  // namespace tests
