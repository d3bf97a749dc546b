/*
 * Checks which font a label gets, how it is shrunk into a box and how rich text is laid out. The
 * font tests compare names only, while the rich text is rendered and measured by the coloured ink
 * in a screenshot.
 */
#include "framework/text/Labels.h"
#include "framework/text/Language.h"
#include "framework/text/RichTexts.h"
#include "tests/engine/text/Ink.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace {

using namespace engine;
using namespace qelvar;

using LabelsTest = tests::EngineTest;

TEST_F(LabelsTest, TheFontFollowsTheLanguage) {
    Label* latin = makeBoldLabel(nullptr, "A", 20);
    EXPECT_EQ(latin->font(), "fonts/Nunito-Black.ttf");
    setBold(latin, false);
    EXPECT_EQ(latin->font(), "fonts/Nunito-Bold.ttf");
    // A bare font name and a full path lead to the same font.
    EXPECT_EQ(makeTTF(nullptr, "A", "Nunito-Bold", 20)->font(), latin->font());
    EXPECT_EQ(makeTTF(nullptr, "A", latin->font(), 20)->font(), latin->font());

    Label* system = makeSystemLabel(nullptr, "A", 20);
    setBold(system, true);
    EXPECT_EQ(system->font(), "sans-serif-medium");

    setLang(Language::Korean);
    // Korean does without the Nunito files: bold labels get the same font as a bold system label.
    EXPECT_EQ(makeLabel(nullptr, "A", 20)->font(), "");
    EXPECT_EQ(makeBoldLabel(nullptr, "A", 20)->font(), "sans-serif-medium");
}

TEST_F(LabelsTest, ALabelIsFittedByItsFontFirstAndItsScaleLast) {
    const auto fitted = [](Size box) {
        Label* label = makeSystemLabel(nullptr, "Find all the hidden things", 40);
        // The label starts at size 40, and 21 is the smallest size the fitting may use before it
        // turns to scaling.
        scaleToFit(label, box, 21);
        EXPECT_LE(label->boundingBox().height, box.height + 0.01f);
        return label;
    };
    const Label* roomy = fitted({300, 300});
    EXPECT_EQ(getFontSize(roomy), 40);

    const Label* tight = fitted({300, 80});
    EXPECT_THAT(getFontSize(tight), testing::AllOf(testing::Gt(21), testing::Lt(40)));
    // A smaller font was enough here, so the scale is untouched.
    EXPECT_EQ(tight->scale().x, 1);

    const Label* tiny = fitted({100, 20});
    EXPECT_EQ(getFontSize(tiny), 21);
    // Even size 21 is too tall for this box, and the scale makes up the rest.
    EXPECT_NEAR(tiny->boundingBox().height, 20, 0.01f);
}

TEST_F(LabelsTest, ARichTextShowsItsNamedStylesAndLinksCentredInItsWidth) {
    RichText* text = makeRichText(scene, "H<br/><big>H</big><br/><a href='https://a.example'>H</a>",
                                  RichTextStyle{.size = 40, .color = "#ff0000"},
                                  {{"big", {.size = 80, .color = "#00ff00"}}});
    text->setContentSize({300, 0});
    text->setPosition({200, 200});
    EXPECT_EQ(text->contentSize().width, 300);

    const auto shot = tests::screenshot();
    const Rect plain = tests::findInk(*shot, tests::kRed).box;
    const Rect big = tests::findInk(*shot, tests::kGreen).box;
    // Ink is measured and not the line box, so twice the font size gives about twice the height,
    // give or take three pixels.
    EXPECT_NEAR(big.height, 2 * plain.height, 3);
    EXPECT_NEAR(plain.center().x, 200, 2);
    // No colour is passed for links, so this is the one they have by default.
    EXPECT_GT(tests::findInk(*shot, {0x43, 0x7a, 0xee}, 3).count, 0);
}

}  // namespace
