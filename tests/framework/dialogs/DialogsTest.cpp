/*
 * Shows dialogs, toasts, picture views and loading overlays on a scene and checks how they appear,
 * which input they hold back and when they are gone. A ground node at the bottom of the scene
 * counts the touches and keys that get through, so a count of zero proves that an overlay blocked
 * them. The scene is bare again when the ground is its one child left. The tests wait through the
 * entry and exit animations, since input is treated differently before, during and after them.
 */
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/dialogs/PictureView.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/dialogs/Toast.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using Style = DialogBase::AnimationStyle;

// The panel covers 100 to 300 both ways, so the first point is on it and the second beside it. The
// third lies on the close button.
const Vec2 kMiddle{200, 200};
const Vec2 kOutside{20, 20};
const Vec2 kCloseButton{252, 252};

/// A white panel of 200 by 200 with a close button.
class Panel : public DialogBase {
public:
    using DialogBase::_content;
    using DialogBase::_dismissOnBackKey;
    using DialogBase::_dismissOnTouchOutside;

    FlatButton* closeButton = nullptr;
    int exits = 0;

private:
    // Setting the content here is what makes the dialog showable. Both pictures must be registered
    // as frames beforehand.
    void makeContent() override {
        _content = createBg({200, 200});
        closeButton = createCloseBtn();
    }
    // Counts the starts of the exit, so tests can tell a dismissal that was ignored from one that
    // ran.
    void showExitAnimation() override {
        ++exits;
        DialogBase::showExitAnimation();
    }
};

/// Counts the input that gets through to the scene.
struct Ground : Node {
    // The raised count converts to true, so the ground claims the touch.
    bool onTouchBegan(Touch&, Event&) { return ++touches; }
    void onTouchMoved(Touch&, Event&) {}
    void onTouchEnded(Touch&, Event&) {}
    void onTouchCancelled(Touch&, Event&) {}
    // Press and release are counted separately, so one full key stroke that gets through adds 2.
    void onKeyPressed(Key, Event&) { ++keyEvents; }
    void onKeyReleased(Key, Event&) { ++keyEvents; }

    int touches = 0;
    int keyEvents = 0;
};

class DialogsTest : public UiTest {
protected:
    // The frames have to exist before a dialog is made, and the ground is registered first so that
    // overlays come on top of it.
    DialogsTest() {
        addFrame("dialog/bg.png", 70, 70);
        addFrame("ic_close_white.png", 40, 40);
        registerTouchEvents(ground);
        registerKeyboardEvents(ground);
    }

    // Half a second is enough for the entry to end, so the dialog is in place and takes input on
    // return.
    Panel* showSettled(Style style) {
        setDefaultDialogAnimation(style);
        auto* dialog = show<Panel>();
        wait(0.5f);
        return dialog;
    }

    bool isSceneBare() const { return scene->children().size() == 1; }

    Ground* ground = scene->add<Ground>();
};

// ---- Dialogs

TEST_F(DialogsTest, EachStyleComesAndGoesItsOwnWay) {
    struct Case {
        Style style;
        Vec2 awayPosition;
        float startScale;
    };
    setDefaultDialogBgOpacity(179);
    // The sliding styles start one screen of 400 away from the middle. The other two stay in place
    // and differ in scale.
    for (const auto& [style, awayPosition, startScale] :
         {Case{Style::Pop, kMiddle, 0}, Case{Style::FromAbove, {200, 600}, 1},
          Case{Style::FromRight, {600, 200}, 1}, Case{Style::FromBelow, {200, -200}, 1},
          Case{Style::FromLeft, {-200, 200}, 1}, Case{Style::QuickFade, kMiddle, 0.985f}}) {
        SCOPED_TRACE(static_cast<int>(style));
        setDefaultDialogAnimation(style);
        // The test holds its own reference, as the panel is still examined after the dialog has
        // left the scene.
        const RefPtr<Panel> dialog = show<Panel>(1.0f);
        const Node* panel = dialog->_content;

        // The delay of 1 second has not passed, so the dialog is hidden and its panel waits in the
        // starting state of its style.
        wait(0.9f);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_THAT(panel->position(), isNear(awayPosition));
        EXPECT_EQ(panel->scale().x, startScale);
        EXPECT_EQ(panel->opacity() == 0, style == Style::QuickFade);

        wait(0.6f);
        EXPECT_THAT(colorAt({110, 110}), isColor(kWhite));
        EXPECT_EQ(panel->boundingBox(), (Rect{100, 100, 200, 200}));
        EXPECT_EQ(dialog->opacity(), 179);

        dialog->dismiss();
        // A second dismissal during the exit must not start the animation again.
        dialog->dismiss();
        EXPECT_EQ(dialog->exits, 1);
        wait(0.25f);
        EXPECT_EQ(isSceneBare(), style == Style::QuickFade);
        wait(0.1f);
        EXPECT_TRUE(isSceneBare());
        // The last drawn step may fall short of the target, hence the wide tolerance.
        EXPECT_THAT(panel->position(), isNear(awayPosition, 25));
    }
}

TEST_F(DialogsTest, ADialogKeepsAllInputAndClosesOnlyInTheWaysThatItAllows) {
    Panel* dialog = showSettled(Style::QuickFade);
    tap(kOutside);
    pressBack();
    ASSERT_FALSE(isSceneBare());

    dialog->_dismissOnTouchOutside = true;
    // A tap on the panel and a wheel step beside it are not taps outside, so the dialog stays.
    tap(kMiddle);
    Input::shared().wheel(kOutside, 1);
    ASSERT_FALSE(isSceneBare());
    tap(kOutside);
    ASSERT_TRUE(isSceneBare());

    showSettled(Style::QuickFade)->_dismissOnBackKey = true;
    pressBack();
    EXPECT_TRUE(isSceneBare());
    EXPECT_EQ(ground->touches + ground->keyEvents, 0);
}

TEST_F(DialogsTest, ADialogIsNotClosedBeforeItShowsOrByTheKeyThatOpenedIt) {
    // The key goes down before the dialog exists and comes up while it is open. A release without
    // its press must not close it.
    Input::shared().keyDown(Key::Back);
    Panel* dialog = showSettled(Style::Pop);
    dialog->_dismissOnBackKey = true;
    Input::shared().keyUp(Key::Back);
    EXPECT_EQ(dialog->exits, 0);

    auto* delayed = show<Panel>(1.0f);
    delayed->_dismissOnBackKey = delayed->_dismissOnTouchOutside = true;
    // The delayed dialog is not visible yet but already holds the input. It does not close, and
    // the key does not reach the open dialog below, which would close on it.
    tap(kOutside);
    pressBack();
    EXPECT_EQ(delayed->exits + dialog->exits, 0);
}

TEST_F(DialogsTest, NothingTakesInputWhileADialogLeaves) {
    showSettled(Style::Pop);
    tap(kCloseButton);
    // The second tap and the key arrive during the exit. One sound shows that the button was
    // pressed once, and the ground still gets nothing.
    tap(kCloseButton);
    pressBack();
    EXPECT_EQ(soundsPlayed, 1);
    EXPECT_EQ(ground->touches + ground->keyEvents, 0);
    wait(0.3f);
    tap(kMiddle);
    EXPECT_EQ(ground->touches, 1);
}

TEST_F(DialogsTest, ADialogMayDismissItselfInItsOwnClickHandler) {
    Panel* dialog = showSettled(Style::QuickFade);
    const WeakPtr<Panel> watched = dialog;
    std::vector<int> results;
    // The callback clears itself and then reads its captured string, so the dialog has to keep the
    // running callback alive. The string of 40 is long enough to live on the heap in common
    // libraries.
    dialog->setCallback([dialog, &results, padding = std::string(40, 'x')](int code) {
        dialog->setCallback({});
        results.push_back(code + static_cast<int>(padding.size()));
    });
    // The dialog is captured as a plain pointer, so the handler does not keep it alive. It has to
    // last through both notifications after its own dismissal.
    dialog->closeButton->setCallBack([dialog] {
        dialog->dismiss();
        dialog->notifyCallback(2);
        dialog->notifyCallback(3);
    });
    tap(kCloseButton);
    // The first notification gives 2 + 40 = 42. The second finds no callback any more.
    EXPECT_THAT(results, testing::ElementsAre(42));
    EXPECT_EQ(watched.get(), nullptr);
    // Lets frames pass after the dialog is destroyed, so that anything still scheduled for it
    // would show.
    wait(1);
}

TEST_F(DialogsTest, ADialogWithoutAPanelIsNotShown) {
    // The base class makes no content, so the call returns null and leaves nothing behind that
    // would block touches.
    EXPECT_EQ(show<DialogBase>(), nullptr);
    tap(kMiddle);
    EXPECT_EQ(ground->touches, 1);
}

TEST_F(DialogsTest, AKeptDialogIsCarriedOverOneTransition) {
    Panel* gone = showSettled(Style::QuickFade);
    Panel* kept = showSettled(Style::QuickFade);
    gone->setKeepDuringTransition();
    kept->setKeepDuringTransition();
    // Already on its way out when the scenes change, so it must not be carried over despite its
    // mark.
    gone->dismiss();

    auto* next = makeAuto<Scene>();
    auto* transition = makeAuto<Transition>(1, next);
    DialogBase::transit2NewSceneIfAny(next);
    // The mark is used up by the first call. If it were not, this one would take the dialog back
    // to the old scene.
    DialogBase::transit2NewSceneIfAny(scene);
    EXPECT_THAT(next->children(), testing::SizeIs(1));
    ASSERT_EQ(kept->parent(), next);

    Director::shared().replaceScene(transition);
    runFrames();
    transition->finish();
    runFrames();
    // The dialog must still respond to input after the move and the finished transition.
    tap(kCloseButton);
    EXPECT_THAT(next->children(), testing::IsEmpty());
}

// ---- Overlays

TEST_F(DialogsTest, ShallowTouchesReportsTapsAndMayLetTheBackKeyThrough) {
    auto* blocker = make<ShallowTouches>(scene);
    int taps = 0;
    blocker->setTapCallback([&] { ++taps; });
    tap(kOutside);
    // A wheel step is held back but does not count as a tap.
    Input::shared().wheel(kOutside, 1);
    pressBack();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ground->touches + ground->keyEvents, 0);

    blocker->setSwallowsBackKey(false);
    pressBack();
    // Press and release both get through now.
    EXPECT_EQ(ground->keyEvents, 2);
}

TEST_F(DialogsTest, AToastWrapsItsTextAndGoesByItself) {
    Toast::show("without a background");
    EXPECT_TRUE(isSceneBare());
    // The missing background is logged once, and no toast is added.
    EXPECT_THAT(log.takeErrors(), testing::SizeIs(1));

    addFrame("toast_bg.png", 32, 36);
    Toast::show("This message is much too long to fit on a single line", {10, 20});
    const Node* background = scene->children().back()->children().front();
    const Node* label = background->children().front();
    // The height follows the wrapped text, so the background fits however many lines there are.
    EXPECT_EQ(background->contentSize(), (Size{520, label->contentSize().height + 40}));
    EXPECT_THAT(label->worldBox().center(), isNear({210, 120}));
    // The label fades along with its parents: unseen at first, full after 1.1 seconds, and the
    // whole toast is removed by 1.5.
    EXPECT_EQ(label->displayedOpacity(), 0);
    wait(1.1f);
    EXPECT_EQ(label->displayedOpacity(), 255);
    wait(0.4f);
    EXPECT_TRUE(isSceneBare());
}

TEST_F(DialogsTest, APictureIsShrunkToFitInItsOwnProportions) {
    for (const auto& [full, shown] :
         {std::pair<Size, Size>{{100, 50}, {100, 50}}, {{800, 1600}, {200, 400}}, {{100, 800}, {50, 400}}}) {
        addFrame("photo.png", static_cast<int>(full.width), static_cast<int>(full.height));
        const Node* picture = create<PictureView>("photo.png")->children().front();
        EXPECT_EQ(picture->worldBox(), Rect::from(kMiddle - shown.center(), shown));
    }
}

TEST_F(DialogsTest, APictureViewClosesOnATapOrTheBackKey) {
    addFrame("photo.png", 50, 50);
    show<PictureView>("photo.png");
    Input::shared().wheel(kOutside, 1);
    wait(0.2f);
    ASSERT_FALSE(isSceneBare());
    tap(kOutside);
    // The second tap meets a view that is already closing and must not fall through to the ground.
    tap(kOutside);
    wait(0.1f);
    EXPECT_TRUE(isSceneBare());
    EXPECT_EQ(ground->touches, 0);

    show<PictureView>("photo.png");
    pressBack();
    wait(0.15f);
    EXPECT_TRUE(isSceneBare());
}

class LoadingLayerTest : public DialogsTest {
protected:
    using LoadingLayer = qelvar::exp::LoadingLayer;

    LoadingLayerTest() {
        // The overlay is built from this layout, and its text goes into the label with this id.
        writeAsset("zumbra/layout/loading_layer.xml", R"(<Container><Label id="label_desc"/></Container>)");
    }
};

TEST_F(LoadingLayerTest, ItBlocksAtOnceAndShowsItsTextAfterTheDelay) {
    LoadingLayer* overlay = LoadingLayer::show("Wait", 1);
    // A second call while the overlay is up returns the same one, and the first text stays.
    EXPECT_EQ(LoadingLayer::show(0), overlay);
    const auto* label = findChildById<Label>(overlay, "label_desc");
    EXPECT_EQ(label->text(), "Wait");

    tap(kMiddle);
    pressBack();
    EXPECT_EQ(ground->touches + ground->keyEvents, 0);
    wait(0.5f);
    // In the delay the layer is already dimmed to 102, which is 40% of 255, while the text is
    // still unseen.
    EXPECT_EQ(overlay->opacity(), 102);
    EXPECT_EQ(label->displayedOpacity(), 0);
    wait(0.8f);
    EXPECT_EQ(label->displayedOpacity(), 255);

    LoadingLayer::dismiss();
    wait(0.25f);
    EXPECT_TRUE(isSceneBare());
    // Dismissing when no overlay is left must do nothing.
    LoadingLayer::dismiss();
}

TEST_F(LoadingLayerTest, AWaitThatBeginsWhileTheLastFadesOutIsCovered) {
    LoadingLayer::show(0);
    LoadingLayer::dismiss();
    // Begins while the first overlay is still fading out. Its removal must not take the new wait
    // with it.
    LoadingLayer::show(0);
    wait(1);
    // The ground and exactly one overlay, so a single dismissal is enough to clear the scene.
    EXPECT_THAT(scene->children(), testing::SizeIs(2));
    LoadingLayer::dismiss();
    wait(0.25f);
    EXPECT_TRUE(isSceneBare());
}

}  // namespace
}  // namespace tests
