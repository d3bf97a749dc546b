/*
 * Drives a FlatButton through simulated touches and checks clicks, looks, layout and animations.
 * The fixture registers small single-colour pictures, so the colour of one pixel tells which
 * picture is showing. The button's centre is at (200, 200) on the scene, while the positions of
 * its icon and label are measured from its own lower left corner. Tests of the pressed look call
 * press and hold it until release; those that read positions after a change call forceLayout or
 * read a size first.
 */
#include "engine/input/Input.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "framework/widgets/FlatButton.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using qelvar::FlatButton;

const Vec2 kMiddle{200, 200};

class FlatButtonTest : public UiTest {
protected:
    // The picture sets are uneven on purpose: slab has normal, click and disable pictures, star
    // has no disable picture, and plain.png has no variants at all.
    FlatButtonTest() {
        addFrame("slab_nor.png", 20, 20, kRed);
        addFrame("slab_click.png", 20, 20, kGreen);
        addFrame("slab_disable.png", 20, 20, kBlue);
        addFrame("star_nor.png", 40, 40, kYellow);
        addFrame("star_click.png", 40, 40, kBlue);
        addFrame("plain.png", 40, 40);
        button->setPosition(kMiddle);
    }

    void giveSlab() {
        // With this size the button covers x from 100 to 300 and y from 150 to 250, which the
        // pixel positions in the tests rely on.
        button->setBackground("slab");
        button->setContentSize({200, 100});
    }

    /// An icon of 40 by 40 and a label of 100 by 30, 10 apart.
    void giveIconAndLabel() {
        button->setIcon("star");
        button->setText("a", 20);
        button->label()->setDimensions({100, 30});
        button->setTextMargin(10);
    }

    void press() { Input::shared().touchDown(0, kMiddle); }
    void release() { Input::shared().touchUp(0); }

    // Holds the button while a test has it out of the scene. It is declared before the raw pointer
    // because that one is initialised from it.
    RefPtr<FlatButton> owner = qelvar::make<FlatButton>(scene);
    FlatButton* button = owner;
    // Five in from the lower left edges of the slab, clear of icon and label, so it shows the
    // background alone.
    const Vec2 corner{105, 155};
};

// ---- Clicks

TEST_F(FlatButtonTest, AClickSoundsAndMutesTheButtonForHalfASecond) {
    giveSlab();
    int clicks = 0;
    button->setCallBack([&] { ++clicks; });

    // A wheel turn over the button is not a click.
    Input::shared().wheel(kMiddle, 1);
    EXPECT_EQ(clicks, 0);

    tap(kMiddle);
    // The second tap falls at 0.3 and is swallowed without a sound; the third falls at 0.5, when
    // the button listens again.
    wait(0.3f);
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(soundsPlayed, 1);

    wait(0.2f);
    tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FlatButtonTest, AButtonThatIsRemovedWhileMutedWorksWhenItComesBack) {
    giveSlab();
    int clicks = 0;
    button->setCallBack([&] { ++clicks; });
    tap(kMiddle);
    // The removal comes while the button is still muted. The mute must end after the return all
    // the same, or the button would stay dead.
    button->removeFromParent();
    scene->addChild(button);
    wait(1);
    tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(FlatButtonTest, AHandlerMayReplaceItselfAndDestroyItsButton) {
    giveSlab();
    const WeakPtr<FlatButton> watched = button;
    // From here the scene alone owns the button, so removing it inside the handler destroys it.
    owner = nullptr;
    std::string heard;
    // The captured text is too long for the usual small-string storage and so lives on the heap.
    // It is read after the handler has been replaced and the button removed, which works only if
    // the running handler is kept alive until it returns.
    button->setCallBack([&, word = std::string(40, 'x')] {
        button->setCallBack({});
        button->removeFromParent();
        heard = word;
    });
    tap(kMiddle);
    EXPECT_EQ(heard, std::string(40, 'x'));
    EXPECT_EQ(watched.get(), nullptr);
}

// ---- Looks

TEST_F(FlatButtonTest, EachLookHasItsPicturesColoursAndPlaces) {
    giveSlab();
    giveIconAndLabel();
    button->setTextColor(kBlack);
    button->setClickTextColor(kYellow);
    button->setClickText("b");
    button->setClickInnerOffset({0, -6});
    button->forceLayout();
    const auto expectLook = [&](Color slab, const char* icon, const char* text, Color textColor,
                                float shift) {
        EXPECT_THAT(colorAt(corner), isColor(slab));
        EXPECT_EQ(button->icon()->imageName(), icon);
        EXPECT_EQ(button->label()->text(), text);
        EXPECT_EQ(button->label()->textColor(), textColor);
        // Icon 40, gap 10 and label 30 make 80 of the 100 in height, leaving 10 below. The label's
        // centre is then at 10 + 15 = 25 and the icon's at 10 + 30 + 10 + 20 = 70.
        EXPECT_THAT(button->icon()->position(), isNear({100, 70 + shift}));
        EXPECT_THAT(button->label()->position(), isNear({100, 25 + shift}));
    };

    expectLook(kRed, "star_nor.png", "a", kBlack, 0);
    press();
    expectLook(kGreen, "star_click.png", "b", kYellow, -6);
    // Disabling wins over a touch that is still down. The star has no disable picture, so the icon
    // returns to its normal one, with the normal text, colour and place.
    button->setEnabled(false);
    expectLook(kBlue, "star_nor.png", "a", kBlack, 0);
    release();
    button->setEnabled(true);
    expectLook(kRed, "star_nor.png", "a", kBlack, 0);

    // A selected button keeps the pressed look. Neither the release at the end of a tap nor a new
    // layout may bring back the normal one.
    button->setSelected(true);
    tap(kMiddle);
    button->forceLayout();
    tap(kMiddle);
    expectLook(kGreen, "star_click.png", "b", kYellow, -6);
    button->setSelected(false);
    expectLook(kRed, "star_nor.png", "a", kBlack, 0);
}

TEST_F(FlatButtonTest, AButtonWithNoPressedLookDims) {
    addFrame("lone_nor.png", 20, 20);
    button->setBackground("lone");
    button->setIcon("plain.png");
    press();
    // Without a click picture, press feedback comes from opacity: 102 is 40 percent of 255.
    EXPECT_EQ(button->icon()->displayedOpacity(), 102);
    EXPECT_EQ(button->icon()->imageName(), "plain.png");
    release();
    EXPECT_EQ(button->icon()->displayedOpacity(), 255);
}

TEST_F(FlatButtonTest, SolidColoursReplaceThePicturesInsideThePadding) {
    giveSlab();
    button->setBackgroundColor(kYellow, kBlue);
    // The padding moves the left edge of the colour from 100 to 120. The corner at 105 is now bare
    // scene, which also proves the slab picture is gone, while 125 is inside.
    button->setPadding({.left = 20});
    button->setIcon("plain.png");
    button->setClickIconColor(kRed);
    EXPECT_THAT(colorAt(corner), isColor(kBlack));
    EXPECT_THAT(colorAt({125, 155}), isColor(kYellow));
    press();
    EXPECT_THAT(colorAt({125, 155}), isColor(kBlue));
    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
    release();
    EXPECT_THAT(colorAt(kMiddle), isColor(kWhite));
}

TEST_F(FlatButtonTest, TheClickMaskCoversOnlyOpaquePixels) {
    writeAsset("disc.png", pngBytes(*discImage(100, kRed)));
    button->setIcon("disc.png");
    button->enableBtnClickMask(kBlue);
    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
    press();
    EXPECT_THAT(colorAt(kMiddle), isColor(kBlue));
    // This point is inside the square of the picture but about 66 from its centre, beyond the
    // disc's radius of 50. The mask must leave such transparent pixels alone.
    EXPECT_THAT(colorAt({153, 153}), isColor(kBlack));
}

TEST_F(FlatButtonTest, TheUnderlineLiesOverTheBackgroundInTheLabelsColour) {
    // A blank text leaves no glyph pixels that could be mistaken for the line. The label is
    // centred with its lower edge at 200 - 15 = 185, and the offset of -5 puts the line at 180.
    button->setText(" ");
    button->label()->setDimensions({100, 30});
    button->setTextColor(kYellow);
    button->setClickTextColor(kBlue);
    button->enableUnderline();
    button->setUnderlineOffset(-5);
    // The background is given last on purpose: it must still go beneath the underline.
    giveSlab();
    EXPECT_THAT(colorAt({200, 180}), isColor(kYellow));
    press();
    EXPECT_THAT(colorAt({200, 180}), isColor(kBlue));
}

TEST_F(FlatButtonTest, AMissingPictureLeavesAButtonThatWorks) {
    button->setIcon("none.png");
    button->setBackground("none.png");
    // With both pictures missing there is nothing to take a size from, so the button needs one
    // before a tap can hit it.
    button->setContentSize({50, 50});
    EXPECT_EQ(log.takeErrors().size(), 2u);
    button->setCallBack([] {});
    tap(kMiddle);
    EXPECT_EQ(soundsPlayed, 1);
}

// ---- Layout

TEST_F(FlatButtonTest, ItTakesTheSizeOfItsPartsUntilItIsGivenOne) {
    giveIconAndLabel();
    // Stacked, the width is that of the wider part, 100, and the height is 40 + 10 + 30 = 80. In a
    // row it is 40 + 10 + 100 = 150 by 40.
    EXPECT_EQ(button->contentSize(), (Size{100, 80}));
    EXPECT_THAT(button->icon()->position(), isNear({50, 60}));
    EXPECT_THAT(button->label()->position(), isNear({50, 15}));

    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    EXPECT_EQ(button->contentSize(), (Size{150, 40}));

    button->setContentSize({300, 100});
    button->setIconScale(2);
    button->setLabelOffset({5, 3});
    EXPECT_EQ(button->contentSize(), (Size{300, 100}));
    // The doubled icon makes the row 80 + 10 + 100 = 190 wide, leaving 55 on each side of the 300.
    // The icon's centre is at 55 + 40 = 95 and the label's at 55 + 80 + 10 + 50 = 195, plus its
    // offset of 5.
    EXPECT_THAT(button->icon()->position(), isNear({95, 50}));
    EXPECT_THAT(button->label()->position(), isNear({200, 53}));
}

TEST_F(FlatButtonTest, RightToLeftMirrorsTheRow) {
    qelvar::setSupportedLangs({qelvar::Language::English, qelvar::Language::Arabic});
    qelvar::setLang(qelvar::Language::Arabic);
    log.takeErrors();  // There are no string tables.
    giveIconAndLabel();
    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    button->setIconOffset({5, 3});
    button->forceLayout();
    // The label now comes first, from 0 to 100, and the icon's centre would be at 100 + 10 + 20 =
    // 130. The horizontal offset is mirrored too and takes 5 away; the vertical one is added as
    // usual.
    EXPECT_THAT(button->label()->position(), isNear({50, 20}));
    EXPECT_THAT(button->icon()->position(), isNear({125, 23}));
}

TEST_F(FlatButtonTest, AutoScaleShrinksTheLabelToTheRoomThatIsLeft) {
    giveIconAndLabel();
    button->enableAutoScale(0);
    button->forceLayout();
    EXPECT_EQ(button->label()->scale().x, 1) << "a button with no size sets no limit";

    button->setContentSize({80, 100});
    button->forceLayout();
    EXPECT_FLOAT_EQ(button->label()->scale().x, 0.8f);

    button->setTextAlign(FlatButton::kTextAlign::Horizontal);
    button->enableAutoScale(100);
    button->forceLayout();
    // The given width of 100 replaces the button's own 80. The icon and gap take 50 of it, so the
    // label of 100 gets a scale of 0.5. An argument of 0, as above, means the button's own width.
    EXPECT_FLOAT_EQ(button->label()->scale().x, 0.5f);
}

TEST_F(FlatButtonTest, ALoneLabelIsCentredAndKeepsItsSizeAndText) {
    giveSlab();
    // The margin separates icon and label, so without an icon it must not push the label off
    // centre.
    button->setTextMargin(30);
    button->setText("Play");
    EXPECT_EQ(button->label()->fontSize(), 24);
    // An empty text changes only the font size, and switching to bold afterwards must keep both
    // text and size.
    button->setText("", 40);
    button->enableBold();
    button->forceLayout();
    EXPECT_EQ(button->label()->fontSize(), 40);
    EXPECT_EQ(button->label()->text(), "Play");
    EXPECT_THAT(button->label()->position(), isNear({100, 50}));
}

// ---- Animations

TEST_F(FlatButtonTest, ASecondBeatReplacesTheFirstAndEndsAtTheOldScale) {
    button->setScale(0.5f);
    // A count of -1 goes on without end: after more than 8 seconds the button is still beating.
    button->runBeatAnim(0, -1);
    wait(8.15f);
    EXPECT_GT(button->scale().x, 0.55f);

    // The second beat starts while the button is enlarged. It must return to the scale from before
    // the first beat, exactly 0.5; taking the current scale as its base would make the button grow
    // with each restart.
    button->runBeatAnim(0.1f, 2);
    EXPECT_EQ(button->actionCount(), 1);
    wait(2);
    EXPECT_EQ(button->actionCount(), 0);
    EXPECT_EQ(button->scale().x, 0.5f);
}

TEST_F(FlatButtonTest, TheFlashSweepsAcrossTheBackgroundAndNoFurther) {
    giveSlab();
    addFrame("light.png", 40, 300);
    button->runFlashAnim("light.png", 1, 1);
    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
    wait(0.12f);
    EXPECT_THAT(colorAt(kMiddle), isColor(kWhite));
    // The light is 300 high and the button 100, so this point, 20 above the button's top edge,
    // would be lit if the flash were not clipped to the background.
    EXPECT_THAT(colorAt({200, 270}), isColor(kBlack));
    wait(0.2f);
    EXPECT_THAT(colorAt(kMiddle), isColor(kRed));
}

}  // namespace
}  // namespace tests
