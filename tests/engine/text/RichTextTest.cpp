#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "tests/engine/text/Ink.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RichTextTest : public EngineTest {
protected:
    RichText* show(std::string_view markup) {
        auto* text = scene->add<RichText>(markup, RichTextDefaults{{"", 40, kWhite}, kBlue});
        text->setPosition({200, 200});
        return text;
    }
};

}  // namespace

TEST_F(RichTextTest, NestedFontTagsChangeOnlyWhatTheyName) {
    show("<font color='#ff0000'>H <font size=\"80.000000\">H</font> <font color='#00FF00'>H</font></font> H");
    const auto shot = screenshot();
    const Rect red = findInk(*shot, kRed).box;
    const Rect green = findInk(*shot, kGreen).box;
    const Rect white = findInk(*shot, kWhite).box;
    EXPECT_NEAR(red.height, 2 * green.height, 2);
    EXPECT_EQ(green.height, white.height);
    EXPECT_EQ(red.y, white.y);
    EXPECT_LT(red.maxX(), green.x);
    EXPECT_LT(green.maxX(), white.x);

    EXPECT_EQ(show("<font face='sans-serif-medium'>Hidden</font>")->contentSize(),
              Label("Hidden", "sans-serif-medium", 40).contentSize());
}

TEST_F(RichTextTest, ItWrapsAtAGivenWidthOnlyOnceItStopsAdapting) {
    RichText* text = show("Find <font color='#ff0000'>twenty</font>");
    const Size natural = text->contentSize();
    text->setContentSize({160, 0});
    EXPECT_EQ(text->contentSize(), natural);

    text->setAdaptsSize(false);
    text->setAlignment(TextAlign::Center);
    EXPECT_THAT(text->contentSize().toVec2(), isNear({160, 2 * natural.height}, 1));
    const Rect secondLine = findInk(*screenshot(), kRed).box;
    EXPECT_NEAR(secondLine.center().x, 200, 2);
    EXPECT_LT(secondLine.maxY(), 200);
}

TEST_F(RichTextTest, APictureStandsOnTheBaselineBetweenTheLetters) {
    writeAsset("coin.png", pngBytes(*solidImage(30, 10, kGreen)));
    show("H<img src='coin.png' height='70'/><font color='#ff0000'>H</font>");
    const auto shot = screenshot();
    const Rect picture = findInk(*shot, kGreen).box;
    const Rect before = findInk(*shot, kWhite).box;
    EXPECT_EQ(picture.size(), (Size{30, 70}));
    EXPECT_NEAR(picture.y, before.y, 1);
    EXPECT_NEAR(picture.x, before.maxX() + 4, 2);
    EXPECT_NEAR(picture.maxX(), findInk(*shot, kRed).box.x - 4, 2);
}

TEST_F(RichTextTest, OnlyATapOnAVisibleLinkOpensIt) {
    RichText* text = show("Read the<br/><a href='https://a.example/?x=1&y=2&amp;z'>terms</a> now");
    const Vec2 link = findInk(*screenshot(), kBlue).box.center();
    tap(link + Vec2(0, 55));
    tap(link + Vec2(100, 0));
    tap(link - Vec2(0, 60));
    drag(link, link + Vec2(0, 80));
    Input::shared().wheel(link, 1);
    text->setVisible(false);
    tap(link);
    text->setVisible(true);
    EXPECT_THAT(host.openedUrls, IsEmpty());

    tap(link);
    EXPECT_THAT(host.openedUrls, ElementsAre("https://a.example/?x=1&y=2&z"));
}

TEST_F(RichTextTest, BrokenMarkupLogsOneLineAndKeepsItsText) {
    std::string deep;
    for (int i = 0; i < 10'000; ++i) deep += "<font>";
    const struct {
        std::string markup;
        const char* text;
        int errors;
    } kCases[] = {
        {"", "", 0},
        {"<font>a</font> <font>b</font><br>c", "a b\nc", 0},
        {"Q&A; &lt;&#65;&#x3042;&#0;&#x110000; &", "Q&A; <Aあ\uFFFD&#x110000; &", 0},
        {"a\xFF", "a\uFFFD", 0},
        {"a</font>b</a>", "ab", 1},
        {"<font color='#ff0000'>a", "a", 1},
        {"<R>a</R>", "a", 1},
        {"1 < 2 <font>a</font><", "1 < 2 a<", 1},
        {"a<font color='#ff", "a<font color='#ff", 1},
        {"<font color='red' size='nan'>a</font>", "a", 1},
        {"a<img/>", "a", 1},
        {"a<img src='missing.png'/>", "a\uFFFC", 1},
        {deep + "a", "a", 1},
    };
    for (const auto& [markup, text, errors] : kCases) {
        SCOPED_TRACE(markup.substr(0, 60));
        EXPECT_EQ(show(markup)->text(), text);
        runFrames();
        EXPECT_THAT(log.takeErrors(), SizeIs(errors));
    }
}
