#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/SubFlatButton.h"
#include "Classes/ui/TextBubble.h"
#include "engine/input/Input.h"
#include "framework/nodes/Factories.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using qelvar::FlatButton;

using GameButtonsTest = UiTest;

TEST_F(GameButtonsTest, ACommonButtonTakesItsColourByName) {
    addFrame("common/btn_common_nor.png", 123, 123);
    EXPECT_EQ(makeCommonButton("pink", {200, 130}), nullptr);

    FlatButton* button = makeCommonButton("blue", {200, 130});
    scene->addChild(button);
    button->setPosition({200, 200});
    button->setText("Go");
    EXPECT_THAT(colorAt({105, 140}), isColor({5, 144, 241}));
    EXPECT_EQ(button->label()->fontSize(), 52);
    EXPECT_TRUE(button->label()->hasOutline());
}

TEST_F(GameButtonsTest, SecondPartsFollowTheMainOnesAndSinkWithThem) {
    addFrame("coin.png", 40, 40);
    addFrame("ad_nor.png", 20, 20);
    addFrame("ad_click.png", 20, 20);
    auto* button = qelvar::make<SubFlatButton>(scene, "coin.png");
    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    button->setBackgroundColor(kRed, kBlue);
    button->setContentSize({300, 100});
    button->setClickInnerOffset({0, -6});
    runFrames();

    button->setSubIcon("ad");
    button->setSubIconOffset({1, 2});
    button->setSubText("x2", 20);
    button->setSubClickTextColor(kYellow);
    runFrames();
    const Vec2 labelPlace{190 + button->subLabel()->contentSize().width / 2, 50};
    EXPECT_THAT(button->subIcon()->position(), isNear({181, 52}));
    EXPECT_THAT(button->subLabel()->position(), isNear(labelPlace));

    button->setSelected(true);
    button->setHighlighted(true);
    button->setHighlighted(false);
    EXPECT_EQ(button->subIcon()->imageName(), "ad_click.png");
    EXPECT_EQ(button->subLabel()->textColor(), kYellow);
    EXPECT_THAT(button->subIcon()->position(), isNear({181, 46}));

    button->setSubTextWithoutLayout("x 1000");
    button->setSelected(false);
    runFrames();
    EXPECT_EQ(button->subLabel()->text(), "x 1000");
    EXPECT_THAT(button->subLabel()->position(), isNear(labelPlace));
}

class TextBubbleTest : public UiTest {
protected:
    TextBubbleTest() {
        addFrame("common/bubble_name.png", 105, 105);
        addFrame("common/bubble_name_arrow.png", 20, 10);
        target->setContentSize({20, 20});
        target->setScale(2);
    }

    static TextBubble* makeBubble() { return qelvar::create<TextBubble>("The old harbour"); }

    FlatButton* target = qelvar::make<FlatButton>(scene);
};

TEST_F(TextBubbleTest, ItStaysOnTheScreenWithItsArrowOverTheNode) {
    for (const float x : {40.0f, 200.0f, 360.0f}) {
        SCOPED_TRACE(x);
        target->setPosition({x, 100});
        TextBubble* bubble = makeBubble();
        bubble->showOnTop(target);
        const Rect box = bubble->worldBox();
        EXPECT_NEAR(box.y, 128, 0.01);
        EXPECT_NEAR(box.x, std::clamp(x - box.width / 2, 15.0f, 385 - box.width), 0.01);
        EXPECT_NEAR(bubble->children().back()->worldBox().center().x, x, 0.01);
    }

    target->setPosition({360, 10});
    TextBubble* bubble = makeBubble();
    bubble->showOnLeft(target);
    EXPECT_NEAR(bubble->worldBox().maxX(), 324, 0.01);
    EXPECT_NEAR(bubble->worldBox().y, 20, 0.01);
}

TEST_F(TextBubbleTest, ItWrapsAtItsMaximumWidth) {
    TextBubble* bubble = makeBubble();
    const Size natural = bubble->contentSize();
    bubble->setMaxWidth(150);
    EXPECT_EQ(bubble->contentSize().width, 150);
    EXPECT_GT(bubble->contentSize().height, natural.height);
    bubble->setMaxWidth(1000);
    EXPECT_EQ(bubble->contentSize(), natural);
}

TEST_F(TextBubbleTest, AWordWiderThanItsMaximumWidthMakesTheTextSmallerAndStaysOnOneLine) {
    auto* bubble = qelvar::create<TextBubble>("Läpäise ensin ”Markkinakylä”");
    Label* text = nullptr;
    for (Node* child : bubble->children()) text = text ? text : dynamic_cast<Label*>(child);
    const float fontSize = text->fontSize();
    const float wordWidth = text->widestWord();
    const float margins = bubble->contentSize().width - text->contentSize().width;
    const float lineHeight = text->contentSize().height;

    bubble->setMaxWidth(wordWidth + margins - 10);
    EXPECT_LT(text->fontSize(), fontSize);
    EXPECT_GT(text->fontSize(), fontSize * 0.9f);
    EXPECT_LE(text->widestWord(), text->dimensions().width);
    EXPECT_LE(bubble->contentSize().width, wordWidth + margins - 10);

    bubble->setMaxWidth(wordWidth + margins + 1);
    EXPECT_EQ(text->fontSize(), fontSize);
    EXPECT_GT(text->contentSize().height, lineHeight) << "wrapped between the words";
}

TEST_F(TextBubbleTest, TheNextTouchOrTurnOfTheWheelFadesItAndGoesOn) {
    target->setPosition({200, 100});
    int clicks = 0;
    target->setCallBack([&] { ++clicks; });
    TextBubble* bubble = makeBubble();
    for (const bool byWheel : {false, true}) {
        SCOPED_TRACE(byWheel);
        bubble->showOnTop(target);
        wait(0.2f);
        EXPECT_EQ(bubble->opacity(), 255);

        if (byWheel) {
            Input::shared().wheel({200, 100}, 1);
        } else {
            tap({200, 100});
        }
        wait(0.2f);
        EXPECT_EQ(bubble->opacity(), 0);
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tests
