/*
 * Checks how widgets react to touches: when they look pressed, when they click, and when a touch
 * passes to what lies below. Most tests place a button that records its clicks and looks, send
 * finger events through the shared input object, and compare the record with the expected one.
 * Others change or remove a widget in the middle of a press or a callback, where object lifetime
 * matters. The last two cover the arrangement of widgets in a layout and the pictures of a check
 * box.
 */
#include "engine/render/Image.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Layout.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/Pictures.h"

using namespace engine;
using testing::ElementsAre;
using tests::isColor;
using tests::isNear;
using tests::Probe;

namespace {

// The buttons measure 100 by 100 around this point, so they cover 150 to 250 both ways. The point
// after it is clear of them.
const Vec2 kCenter{200, 200};
const Vec2 kOutside{20, 20};

class WidgetTest : public tests::WidgetFixture {
protected:
    Probe* addButton(Node* parent) { return parent->add<Probe>(Size{100, 100}, kCenter); }
};

}  // namespace

TEST_F(WidgetTest, ThePressFollowsTheFingerAndOnlyALiftInsideClicks) {
    Probe* button = addButton(scene);
    input().touchDown(0, kCenter);
    moveTo({210, 210});
    moveTo(kOutside);
    // Just inside the corner at 150, so the finger counts as back on the button and the press
    // shows again.
    moveTo({151, 151});
    input().touchUp(0);
    EXPECT_EQ(button->looks, "pnpn");
    EXPECT_EQ(button->clicks, 1);

    drag(kCenter, kOutside, tests::kFrameSeconds);
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(WidgetTest, TouchesGoThroughAWidgetThatCannotBeHit) {
    using Change = void (*)(Layout & parent, Widget & button);
    // Each change takes the button out of reach in its own way. The lambdas capture nothing, as
    // they must to convert to plain function pointers.
    const std::pair<const char*, Change> cases[] = {
        {"touch off", [](Layout&, Widget& button) { button.setTouchEnabled(false); }},
        {"disabled", [](Layout&, Widget& button) { button.setEnabled(false); }},
        {"scaled to nothing", [](Layout&, Widget& button) { button.setScale(0); }},
        {"parent hidden", [](Layout& parent, Widget&) { parent.setVisible(false); }},
        {"parent disabled", [](Layout& parent, Widget&) { parent.setEnabled(false); }},
        {"clipped away", [](Layout& parent, Widget&) { parent.setClipping(true); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Probe* below = addButton(scene);
        auto* parent = scene->add<Layout>();
        // The layout ends at 180 while the tap is at 200. The button sticks out of it and stays
        // reachable until clipping is turned on.
        parent->setContentSize({180, 180});
        // The plain node in between makes the button a grandchild, so the parent's state has to
        // work through more than one level.
        Probe* button = addButton(parent->add<Node>());
        // The first tap is the control: it reaches the upper button. After the change the second
        // one must land on the button below, which leaves one click on each.
        tap(kCenter);
        change(*parent, *button);
        tap(kCenter);
        EXPECT_EQ(button->clicks, 1);
        EXPECT_EQ(below->clicks, 1);
        scene->removeAllChildren();
    }
}

TEST_F(WidgetTest, ASecondFingerAndTheWheelPressNothing) {
    Probe* below = addButton(scene);
    Probe* button = addButton(scene);
    input().wheel(kCenter, 1);
    EXPECT_EQ(button->looks, "");

    input().touchDown(0, kCenter);
    input().touchDown(1, kCenter);
    input().touchUp(1);
    // The lift of finger 1 must not end the press that finger 0 still holds. The button below
    // stays untouched too, so the second finger is not passed down.
    EXPECT_TRUE(button->isHighlighted());
    input().touchUp(0);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(below->looks, "");
}

TEST_F(WidgetTest, AnInterruptedPressNeverClicksAndTheNextOneDoes) {
    Probe* button = addButton(scene);
    // Each case pairs an interruption with the looks it leaves. Disabling adds a 'd' between press
    // and normal.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { button->removeFromParent(), scene->addChild(button); }, "pn"},
        {[&] { button->setTouchEnabled(false), button->setTouchEnabled(true); }, "pn"},
        {[&] { button->setEnabled(false), button->setEnabled(true); }, "pdn"},
        {[&] { input().cancelTouches(); }, "pn"},
    };
    for (const auto& [interrupt, looks] : cases) {
        button->clicks = 0;
        button->looks.clear();
        input().touchDown(0, kCenter);
        interrupt();
        // The same finger moves and lifts inside the button after the interruption. Neither may
        // bring the press back, so the looks stay as they were.
        moveTo({201, 201});
        input().touchUp(0);
        EXPECT_EQ(button->looks, looks);
        tap(kCenter);
        EXPECT_EQ(button->clicks, 1);
    }
}

TEST_F(WidgetTest, AClickMayRemoveItsWidgetAndReplaceItself) {
    Probe* button = addButton(scene);
    const WeakPtr<Probe> weak = button;
    std::string heard;
    // The string is long enough to live on the heap in common libraries. Reading it after the
    // callback has been replaced would touch freed memory unless the running callback is kept
    // alive.
    button->setClickCallback([&, word = std::string(100, 'x')] {
        button->removeFromParent();
        button->setClickCallback({});
        button->setTouchEnabled(false);
        heard = word;
    });
    runFrames();
    tap(kCenter);
    EXPECT_EQ(heard.size(), 100u);
    // The removal dropped the last owner, so nothing that took part in the click may hold on to
    // the widget.
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(WidgetTest, AWidgetThatRemovesItselfWhenItsPressIsCancelledExitsOnce) {
    class Leaving : public Probe {
    public:
        using Probe::Probe;

    protected:
        void onTouchCancelled(Touch& touch) override {
            Probe::onTouchCancelled(touch);
            removeFromParent();
        }
    };
    auto* button = scene->add<Leaving>(Size{100, 100}, kCenter);
    int exits = 0;
    button->setExitCallback([&] { ++exits; });
    input().touchDown(0, kCenter);
    // Leaving the scene cancels the press, whose handler removes the widget again while the scene
    // is still removing it. The exit must be reported once all the same.
    scene->removeAllChildren();
    EXPECT_EQ(exits, 1);
}

TEST_F(WidgetTest, ALayoutLinesUpItsWidgetsAgainWhenOneChanges) {
    auto* layout = scene->add<Layout>();
    layout->setContentSize({300, 300});
    layout->setType(Layout::Type::Vertical);
    Probe* first = layout->add<Probe>(Size{100, 40});
    Node* decoration = layout->add<Node>();
    Probe* second = layout->add<Probe>(Size{60, 20});
    // Lays the widgets out once, so that the new size has to trigger a second pass.
    runFrames();
    first->setContentSize({100, 80});
    runFrames();
    // Widgets are stacked from the top: 300 - 80 - 20 = 200. The plain node between them takes no
    // room.
    EXPECT_EQ(second->boundingBox(), (Rect{0, 200, 60, 20}));

    layout->setType(Layout::Type::Horizontal);
    runFrames();
    // Side by side, the second one starts at the first one's width of 100 and hangs from the top
    // at 300 - 20 = 280.
    EXPECT_EQ(second->boundingBox(), (Rect{100, 280, 60, 20}));
    EXPECT_THAT(decoration->position(), isNear({0, 0}));
}

TEST_F(WidgetTest, ACheckBoxShowsItsTickAfterAClick) {
    writeAsset("box.png", tests::pngBytes(*tests::solidImage(40, 40, tests::kBlue)));
    writeAsset("tick.png", tests::pngBytes(*tests::solidImage(20, 20, tests::kRed)));
    auto* box = scene->add<CheckBox>("box.png", "tick.png");
    box->setPosition(kCenter);
    std::vector<bool> heard;
    box->setClickCallback([&] { heard.push_back(box->isSelected()); });

    // The box covers 180 to 220 and the tick 190 to 210, so this tap hits the box beside its tick.
    tap({218, 218});
    EXPECT_THAT(tests::colorAt(kCenter), isColor(tests::kRed));
    tap(kCenter);
    EXPECT_THAT(tests::colorAt(kCenter), isColor(tests::kBlue));
    // The callback already sees the new state when it runs.
    EXPECT_THAT(heard, ElementsAre(true, false));
}
