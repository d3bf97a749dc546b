/*
 * Checks labels and text layouts by their measured sizes, by the ink in screenshots and by
 * comparing whole pictures. show() places a label around (200, 200), pictureOf() renders one alone
 * so that two fonts or languages can be compared pixel by pixel, and copyMachineFont() turns an
 * installed font into an asset of the game. The language is a shared setting in Fonts, so tests
 * that depend on it set it before they lay out text. The last two tests cover labels that take
 * their glyphs from a picture.
 */
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>

#include "engine/core/Owned.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "tests/engine/text/Ink.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class LabelTest : public EngineTest {
protected:
    Label* show(std::string_view text, float size = 40, const std::string& font = "") {
        auto* label = scene->add<Label>(text, font, size);
        label->setPosition({200, 200});
        return label;
    }

    /// A screenshot of one label in an otherwise empty scene.
    Bytes pictureOf(std::string_view text, const std::string& font = "") {
        // Removes every earlier label, so pointers from show() must not be used after this unless
        // something else holds the label.
        scene->removeAllChildren();
        show(text, 60, font);
        return screenshot()->pixels();
    }

    void copyMachineFont(const char* query, const std::string& asset) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
        FcDefaultSubstitute(pattern);
        FcResult result;
        // Fontconfig returns the nearest font when the one asked for is not installed, so the
        // result depends on the machine.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* path = nullptr;
        ASSERT_EQ(FcPatternGetString(match, FC_FILE, 0, &path), FcResultMatch);
        // The path belongs to the matched pattern and has to be read before that is destroyed.
        writeAsset(asset, Files::shared().read(reinterpret_cast<const char*>(path)).value());
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
};

}  // namespace

TEST_F(LabelTest, ItsSizeFollowsEachSettingAtOnce) {
    Label* label = show("");
    EXPECT_EQ(label->contentSize(), Size{});

    label->setText("Find all the hidden things");
    const Size natural = label->contentSize();
    // A height of 0 leaves the height to the text, and a width of 0 below does the same for the
    // width. Setting exactly the natural width must not wrap through rounding.
    label->setDimensions({natural.width, 0});
    EXPECT_EQ(label->contentSize(), natural) << "a text fits its own width";

    label->setDimensions({natural.width - 2, 0});
    EXPECT_NEAR(label->contentSize().height, 2 * natural.height, 1);
    label->setLineHeight(54);
    label->setLineSpacing(-10);
    // The spacing applies only between lines: 2 * 54 - 10 = 98.
    EXPECT_EQ(label->contentSize(), (Size{natural.width - 2, 98}));

    label->setDimensions({0, 30});
    label->setFontSize(20);
    EXPECT_NEAR(label->contentSize().width, natural.width / 2, 1);
    // A height that is set stays, whatever the font size.
    EXPECT_EQ(label->contentSize().height, 30);
}

TEST_F(LabelTest, EveryLanguageHasItsGlyphsAndWrapsInsideItsWidth) {
    copyMachineFont("Noto Serif:bold", "fonts/Game.ttf");
    // Several of these scripts test more than glyphs. Thai is written without spaces between
    // words, Chinese and Japanese may break between most characters, and Arabic and Hebrew run
    // from right to left. No single font has to cover them: the serif file needs the fallback
    // fonts for much of the table.
    const std::pair<const char*, const char*> kSamples[] = {
        {"de", "Größenänderungsübersicht für „Spaß“ – œ ç ñ ø å ł ğ ș ř ã…"},
        {"el", "Βρείτε όλα τα κρυμμένα αντικείμενα"},
        {"ru", "Найдите все спрятанные предметы, її, қазақ"},
        {"vi", "Tìm tất cả đồ vật bị ẩn giấu ở đây"},
        {"th", "ค้นหาสิ่งของที่ซ่อนอยู่ทั้งหมดในภาพนี้"},
        {"hi", "चित्र में छिपी हुई सभी वस्तुएँ ढूँढ़ें।"},
        {"bn", "ছবিতে লুকানো সব জিনিস খুঁজুন"},
        {"ar", "ابحث عن جميع الأشياء المخفية"},
        {"he", "מצאו את כל החפצים המוסתרים"},
        {"ja", "絵の中に隠れたアイテムを、すべて見つけよう。"},
        {"ko", "그림 속에 숨은 물건을 모두 찾으세요"},
        {"zh", "找出图中所有隐藏的物品，赢取奖励！"},
        {"zh_TW", "找出圖中所有隱藏的物品，贏取獎勵！"},
    };
    for (const auto& [language, text] : kSamples) {
        Fonts::shared().setLanguage(language);
        for (const char* font : {"", "sans-serif-medium", "fonts/Game.ttf"}) {
            SCOPED_TRACE(testing::Message() << language << " in " << font);
            const TextLayout layout(text, {font, 32}, {.width = 200});
            EXPECT_EQ(layout.missingGlyphCount(), 0);
            EXPECT_GT(layout.lineCount(), 1);
            // Leaves four units for glyphs that lean out of the wrap width.
            EXPECT_LT(layout.paintedBox({}).maxX(), 204);
        }
    }
    // A private-use character that no font is expected to have shows that the counter does count.
    EXPECT_EQ(TextLayout("\U0010FFF0", {}, {}).missingGlyphCount(), 1);
    // Colour emoji are often stored as bitmaps of one large size, which must be scaled down to the
    // text.
    EXPECT_LT(TextLayout("🎁", {"", 32}, {}).size().height, 50) << "emoji take the size of the text";
}

TEST_F(LabelTest, HanCharactersTakeTheFormsOfTheLanguage) {
    const auto formsIn = [this](const char* language) {
        // These characters have one code point in every language, so only the language setting can
        // change their shape.
        Fonts::shared().setLanguage(language);
        return pictureOf("直骨次");
    };
    host.language = "zh-Hant-TW";
    restartEngine();
    // Taken without a call to setLanguage(), so the forms follow from the host's tag alone, in its
    // hyphenated spelling.
    const Bytes traditional = pictureOf("直骨次");
    EXPECT_TRUE(formsIn("zh_TW") == traditional);
    EXPECT_FALSE(formsIn("zh") == traditional);
    EXPECT_FALSE(formsIn("ja") == traditional);
    EXPECT_FALSE(formsIn("ja") == formsIn("zh"));
}

TEST_F(LabelTest, EachFontFileGivesItsOwnFaceAndLendsItsWeightToTheFallback) {
    copyMachineFont("Noto Serif:regular", "fonts/Regular.ttf");
    copyMachineFont("Noto Serif:bold", "fonts/Bold.ttf");
    const Label* early = show("Hidden");
    const Size earlySize = early->contentSize();
    // Asking for the size forces the layout and with it the loading of the new font, while the
    // first label already has its own.
    show("Hidden", 40, "fonts/Bold.ttf")->contentSize();
    EXPECT_GT(findInk(*screenshot(), kWhite).count, 0) << "a new font leaves older layouts usable";
    EXPECT_EQ(early->contentSize(), earlySize);

    EXPECT_TRUE(pictureOf("Hidden", "fonts/Regular.ttf") == pictureOf("Hidden", "Noto Serif"));
    EXPECT_TRUE(pictureOf("Hidden", "fonts/Bold.ttf") == pictureOf("Hidden", "Noto Serif-bold"));
    EXPECT_FALSE(pictureOf("Hidden", "fonts/Bold.ttf") == pictureOf("Hidden", "fonts/Regular.ttf"));

    // Thai and Japanese come from the fallback here. Next to the bold file they have to look as
    // they do next to a medium font.
    EXPECT_TRUE(pictureOf("ภาพ絵", "fonts/Bold.ttf") == pictureOf("ภาพ絵", "sans-serif-medium"));
    EXPECT_FALSE(pictureOf("ภาพ絵", "fonts/Bold.ttf") == pictureOf("ภาพ絵", ""));
}

TEST_F(LabelTest, ANewFontFileLeavesTheFontsOfEarlierTextAsTheyWere) {
    // The font map matches and sorts faces on threads of its own, and changing its fonts under them now and
    // then crashed the game.
    copyMachineFont("Noto Serif:bold", "fonts/Bold.ttf");
    const Label* early = show("Hidden ภาพ絵");
    const Size earlySize = early->contentSize();
    // Takes a reference of its own, so the context and its font map outlive any replacement that
    // Fonts makes for the new file.
    const Owned<PangoContext, g_object_unref> earlyContext(
        PANGO_CONTEXT(g_object_ref(Fonts::shared().context())));
    // Borrowed from the font map and not to be released.
    FcConfig* earlyFonts =
        pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(pango_context_get_font_map(earlyContext.get())));
    const int earlyCount = FcConfigGetFonts(earlyFonts, FcSetSystem)->nfont;

    show("Hidden ภาพ絵", 40, "fonts/Bold.ttf")->contentSize();
    FcConfig* fonts =
        pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(pango_context_get_font_map(earlyContext.get())));
    // The same pointer shows that the map was not given another configuration, and the same count
    // that no font was added to this set.
    EXPECT_EQ(fonts, earlyFonts);
    EXPECT_EQ(FcConfigGetFonts(fonts, FcSetSystem)->nfont, earlyCount);
    EXPECT_EQ(early->contentSize(), earlySize);
}

TEST_F(LabelTest, BadFontsTextsAndNumbersStillDraw) {
    writeAsset("fonts/Junk.ttf", "not a font");
    for (const char* font : {"fonts/Junk.ttf", "fonts/Missing.ttf"}) {
        EXPECT_TRUE(pictureOf("Hidden", font) == pictureOf("Hidden"));
        // A second text in the same bad font must not log again: one line is expected for both
        // pictures.
        pictureOf("Again", font);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(font)));
    }
    // The length of 5 takes in the NUL. The stray byte, the NUL and the character cut off at the
    // end each become one replacement character.
    EXPECT_EQ(show(std::string_view("a\xFF\0b\xE3", 5))->text(), "a\uFFFD\uFFFDb\uFFFD");

    // Each number goes in as font size, width, line height, spacing, outline and shadow at once.
    // 1e30 is finite, so a check for finite values alone would let it through.
    for (const float number : {NAN, INFINITY, -5.0f, 0.0f, 1e30f}) {
        scene->removeAllChildren();
        Label* label = show("x y", number);
        label->setDimensions({number, 0});
        label->setLineHeight(number);
        label->setLineSpacing(number);
        label->setOutline(kRed, number);
        label->setShadow(kRed, {number, number});
        // The sum is finite only if both sides are. The screenshot afterwards takes the same
        // numbers through painting.
        EXPECT_TRUE(std::isfinite(label->contentSize().width + label->contentSize().height)) << number;
        screenshot();
    }

    scene->removeAllChildren();
    show(std::string(1000, 'W'));
    // The wide tolerance also accepts faint ink; what matters is that something is drawn.
    EXPECT_GT(findInk(*screenshot(), kWhite, 200).count, 0) << "wider than any texture";
}

TEST_F(LabelTest, OutlineShadowAndTallMarksReachBeyondTheBoxUncut) {
    Label* label = show("Ẫjÿ", 80);
    // Far lower than the letters, so ink above 90 in height proves that they are not cut to the
    // line.
    label->setLineHeight(20);
    const Size size = label->contentSize();
    const Rect letters = findInk(*screenshot(), kWhite).box;
    EXPECT_GT(letters.height, 90);

    label->setOutline(kRed, 8);
    label->setShadow(kBlue, {12, -15});
    const auto shot = screenshot();
    const Rect outline = findInk(*shot, kRed).box;
    const Rect shadow = findInk(*shot, kBlue).box;
    // An outline of 8 moves each edge outwards by 8, so both sides of the box grow by 16.
    EXPECT_THAT(outline.origin(), isNear(letters.origin() - 8.0f, 2));
    EXPECT_THAT(outline.size().toVec2(), isNear(letters.size().toVec2() + 16.0f, 3));
    // The shadow is that of the outlined text. Only its lower right corner is compared, since the
    // text covers parts of it towards the upper left.
    EXPECT_THAT(Vec2(shadow.maxX(), shadow.y), isNear({outline.maxX() + 12, outline.y - 15}, 1.5f));
    EXPECT_EQ(label->contentSize(), size);
}

TEST_F(LabelTest, ItsWidestWordIsWhatNoLineMayBreakAndFitsTheWidthWithoutBeingBroken) {
    // In the third text the word joiners (U+2060) forbid a break between the characters they
    // connect, so the first five form one unbreakable piece and the last two another.
    const struct {
        const char* text;
        const char* widest;
    } cases[] = {
        {"Läpäise ensin ”Markkinakylä”", "”Markkinakylä”"},  // A quote mark stays with its word.
        {"one longest   \nword", "longest"},                 // Spaces and line ends do not count.
        {"ア\u2060イ\u2060テ\u2060ム\u2060を集\u2060め", "ア\u2060イ\u2060テ\u2060ム\u2060を"},
        {"ابحث عن جميع الأشياء", "الأشياء"},
    };
    Fonts::shared().setLanguage("ja");
    for (const auto& [text, widest] : cases) {
        SCOPED_TRACE(text);
        const float width = TextLayout(widest, {"", 32}, {}).size().width;
        EXPECT_NEAR(TextLayout(text, {"", 32}, {}).widestWord(), width, 0.5f);
        // Wrapped at that width, the word is whole; any narrower, it is broken.
        const size_t first = std::string_view(text).find(widest);
        // Offsets count bytes. This is the last byte of the word, which can lie inside a character
        // of several bytes.
        const size_t last = first + std::string_view(widest).size() - 1;
        const auto isWhole = [&](float wrapWidth) {
            const TextLayout layout(text, {"", 32}, {.width = wrapWidth});
            // Equal heights mean that both ends of the word are on the same line.
            return layout.originOf(first).y == layout.originOf(last).y;
        };
        EXPECT_TRUE(isWhole(width));
        EXPECT_FALSE(isWhole(width - 2));
    }
    EXPECT_EQ(show("")->widestWord(), 0);
}

TEST_F(LabelTest, LinesAreAlignedInTheWidthAndUnderlinedAlongIt) {
    Label* label = show("HH");
    label->setDimensions({300, 100});
    // The box spans x from 50 to 350 and y from 150 to 250. The letters start about 4 inside it
    // because of the blank margin of the H, and end at 346 when aligned right.
    EXPECT_NEAR(findInk(*screenshot(), kWhite).box.x, 54, 2);
    label->setAlignment(TextAlign::Center);
    EXPECT_NEAR(findInk(*screenshot(), kWhite).box.center().x, 200, 1);
    label->setAlignment(TextAlign::Right);
    label->setUnderline(kRed, 2);
    EXPECT_NEAR(findInk(*screenshot(), kWhite).box.maxX(), 346, 2);
    // The line runs along the whole box and not just under the letters. Its thickness of 2 is
    // centred on the lower edge at 150.
    EXPECT_EQ(findInk(*screenshot(), kRed).box, (Rect{50, 149, 300, 2}));
}

TEST_F(LabelTest, ItsLayoutTellsWhereEachLineBegins) {
    // The empty line counts: it starts at 4, right after the first line end, and "two" at 5.
    EXPECT_THAT(TextLayout("one\n\ntwo", {"", 32}, {}).lineStarts(), ElementsAre(0, 4, 5));
    Label* label = show("one two three");
    label->setDimensions({label->contentSize().width * 0.6f, 0});
    // The space at the break stays with the first line, so the second one starts at the "t" of
    // "three".
    EXPECT_THAT(label->layout().lineStarts(), ElementsAre(0, 8));
}

TEST_F(LabelTest, ItIsPaintedOnlyWhenItChangedAndIsOnScreen) {
    Label* label = show("H", 200);
    label->setX(-500);
    runFrames(2);
    EXPECT_EQ(label->paintCount(), 0);

    label->setX(200);
    runFrames(20);
    // The same text again, a colour and an opacity need no new painting; the last two are applied
    // when the finished picture is drawn.
    label->setText("H");
    label->setColor(kGreen);
    label->setOpacity(128);
    EXPECT_GT(findInk(*screenshot(), {0, 128, 0}, 2).count, 1000);
    EXPECT_EQ(label->paintCount(), 1);

    label->setTextColor(kWhite.withAlpha(128));
    // The text's own alpha is painted in and then multiplied by the node's opacity: 128 * 128 /
    // 255 is about 64.
    EXPECT_GT(findInk(*screenshot(), {0, 64, 0}, 2).count, 1000);
    EXPECT_EQ(label->paintCount(), 2);
}

TEST_F(LabelTest, AScaleAnimationPaintsInStepsAndEndsSharp) {
    Label* label = show("Hi", 30);
    // Grows from 0.05 to 3 in a second. Painting on every frame would give 60 paintings where 5
    // are allowed.
    for (int frame = 1; frame <= 60; ++frame) {
        label->setScale(static_cast<float>(frame) / 20);
        runFrames();
    }
    wait(0.2f);
    EXPECT_LE(label->paintCount(), 5);
    // Zero tolerance counts only pure white pixels, of which a blurred, enlarged picture would
    // have fewer.
    const int sharpPixels = findInk(*screenshot(), kWhite, 0).count;

    label->removeFromParent();
    // A size of 30 at scale 3 should match a size of 90, give or take a twentieth of the pixels.
    show("Hi", 90);
    EXPECT_NEAR(sharpPixels, findInk(*screenshot(), kWhite, 0).count, sharpPixels / 20);
}

TEST_F(LabelTest, ItKeepsItsSizeAndLandsOnWholePixelsAtAnyPixelScale) {
    Label* label = show("Hidden");
    const Size size = label->contentSize();
    const Rect plain = findInk(*screenshot(), kWhite).box;

    // A smaller design size in the same view doubles the pixels per unit, as the next widths show.
    Director::shared().view()->setDesignSize({200, 133.3f});
    label->setPosition({100, 60});
    const Ink enlarged = findInk(*screenshot(), kWhite, 0);
    EXPECT_NEAR(enlarged.box.width, 2 * plain.width, 3);
    // Sizes are in design units, so a label made at the new scale measures the same.
    EXPECT_EQ(Label("Hidden", "", 40).contentSize(), size);

    // These offsets are less than half a pixel at this scale, so rounding to whole pixels must
    // give the same sharp picture.
    label->setPosition({100.2f, 60.15f});
    EXPECT_EQ(findInk(*screenshot(), kWhite, 0).count, enlarged.count);
}

TEST_F(LabelTest, ABitmapLabelShowsThePartsOfItsPicture) {
    writeAsset("fonts/digits.png", pngBytes(*quartersImage(40, 40)));
    // Each glyph has x, y, width and height in the picture, then its offset to the right and down,
    // then its advance.
    writeAsset("fonts/digits.json", R"({"image": "digits.png", "lineHeight": 30, "glyphs": {
        "1": [0, 0, 20, 20, 0, 0, 25], "×": [0, 20, 20, 20, 2, 10, 35]}})");
    Label* label = Label::fromBitmapFont("fonts/digits.json", "");
    ASSERT_TRUE(label);
    scene->addChild(label);
    label->setPosition({200, 200});
    label->setText("1?×\n1");
    label->setAlignment(TextAlign::Right);
    label->setFontSize(50);

    EXPECT_EQ(label->kind(), Label::Kind::Bitmap);
    EXPECT_EQ(label->fontSize(), 0);
    // The "?" has no glyph and takes no room: 25 + 35 = 60 wide, and two lines of 30 high.
    EXPECT_EQ(label->contentSize(), (Size{60, 60}));
    // The box starts at x = 170, so "×" lies at 170 + 25 + 2 = 197. Its top is 10 below 230, which
    // puts its bottom at 200.
    EXPECT_EQ(findInk(*screenshot(), kBlue).box, (Rect{197, 200, 20, 20}));
    // Joins both "1" glyphs: the first starts at 170, and the second, aligned right, at 230 - 25 =
    // 205 and ends at 225.
    EXPECT_EQ(findInk(*screenshot(), kRed).box, (Rect{170, 180, 55, 50}));
}

TEST_F(LabelTest, ADamagedBitmapFontIsRefusedWithOneLine) {
    writeAsset("a.png", pngBytes(*quartersImage(40, 40)));
    const std::string start = R"({"image": "a.png", "lineHeight": 30, "glyphs": )";
    // The first text breaks off in the middle and the second nests 100,000 deep. 1e300 fits a
    // double but no float, a key must be a single character, and the last glyph ends at 30 + 11 =
    // 41 in a picture 40 wide.
    const std::string kFiles[] = {
        start,
        std::string(100'000, '['),
        R"({"image": 5, "lineHeight": 30, "glyphs": {}})",
        R"({"image": "b.png", "lineHeight": 30, "glyphs": {}})",
        R"({"image": "a.png", "lineHeight": 1e300, "glyphs": {}})",
        start + "[]}",
        start + R"({"ab": [0, 0, 1, 1, 0, 0, 1]}})",
        start + R"({"a": [0, 0, 1, 1, 0, "0", 1]}})",
        start + R"({"a": [0, 0, -1, 1, 0, 0, 1]}})",
        start + R"({"a": [30, 0, 11, 1, 0, 0, 1]}})",
    };
    for (const std::string& file : kFiles) {
        // Cuts the text short, since one of the files is 100,000 characters long.
        SCOPED_TRACE(file.substr(0, 90));
        writeAsset("font.json", file);
        EXPECT_FALSE(Label::fromBitmapFont("font.json", "a"));
        EXPECT_THAT(log.takeErrors(), SizeIs(1));
    }
}
