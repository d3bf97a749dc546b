/*
 * Drives a scroll view with simulated fingers, wheel steps and frames, and checks where its inner
 * container ends up. The fixture puts one tall touchable cell in the view, which starts at its
 * top. Gestures go in through the shared input object, and tests then run frames or wait so that
 * glides and springs can be caught midway. An overridden move hook adds up the travel, so tests
 * can compare the moves that the hook saw with the final position.
 */
#include "engine/render/ColorLayer.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/Pictures.h"

using namespace engine;
using testing::Not;
using tests::isColor;
using tests::isNear;
using tests::Probe;
using Direction = ScrollView::Direction;

namespace {

/// Knows how far it has moved only through the hook.
class WatchedView : public ScrollView {
public:
    Vec2 travel;
    int moves = 0;

protected:
    // The base class may cut the offset short at a bound, so the distance is measured from the
    // position before and after, not taken from the offset. A call that moves nothing still counts
    // as a move.
    void moveInnerContainer(Vec2 offset, bool mayOvershoot) override {
        const Vec2 before = innerContainerPosition();
        ScrollView::moveInnerContainer(offset, mayOvershoot);
        travel += innerContainerPosition() - before;
        ++moves;
    }
};

/// A view of 300 by 300 at the scene's origin, at the top of a button that is 2000 high.
class ScrollViewTest : public tests::WidgetFixture {
protected:
    // The container's y when its top meets the view's top: 300 - 2000 = -1700. At the bottom end y
    // is 0.
    static constexpr float kTop = -1700;

    ScrollViewTest() {
        view->setContentSize({300, 300});
        view->setInnerContainerSize({300, 2000});
    }

    // Grows as the content moves up, from 0 at the top to 1700 at the bottom. It is negative while
    // the content is pulled past its top.
    float scrolled() const { return view->innerContainerPosition().y - kTop; }

    WatchedView* view = scene->add<WatchedView>();
    Probe* cell = view->add<Probe>(Size{300, 2000}, Vec2(150, 1000));
};

}  // namespace

TEST_F(ScrollViewTest, ResizingKeepsTheTopWhereItIs) {
    EXPECT_EQ(scrolled(), 0);
    view->jumpTo({0, kTop + 500});
    // The container's top is at -1200 + 2000 = 800 and stays there, so the new y is 800 - 3000 =
    // -2200. The width of 100 is raised to the view's 300.
    view->setInnerContainerSize({100, 3000});
    EXPECT_EQ(view->innerContainer()->boundingBox(), (Rect{0, -2200, 300, 3000}));
    view->setContentSize({300, 400});
    EXPECT_EQ(view->innerContainer()->boundingBox().maxY(), 400 + 500);
    view->setInnerContainerSize({100, 100});
    EXPECT_EQ(view->innerContainer()->boundingBox(), (Rect{0, 0, 300, 400}));
}

TEST_F(ScrollViewTest, ADragAlongItsDirectionTakesTheClickAway) {
    // Five points are too short for a drag, and a vertical view ignores the 100 points sideways.
    // Both touches end on the cell, so they remain clicks.
    pull({150, 100}, {150, 105});
    pull({100, 100}, {200, 100});
    EXPECT_EQ(cell->clicks, 2);
    EXPECT_EQ(view->moves, 0);

    cell->looks.clear();
    // The 20 points sideways are dropped from the travel, and the wait shows that a drag that
    // rested leaves no glide.
    pull({150, 100}, {170, 250});
    wait(1);
    EXPECT_EQ(cell->clicks, 2);
    EXPECT_EQ(cell->looks, "pn");
    EXPECT_THAT(view->travel, isNear({0, 150}));

    cell->setTouchEnabled(false);
    // At half scale, 150 points of the scene are 300 of the view. With the 150 from before that
    // makes 450.
    view->setScale(0.5f);
    pull({75, 50}, {75, 200});
    EXPECT_NEAR(scrolled(), 450, 0.01f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilAFingerCatchesIt) {
    drag({150, 50}, {150, 250});
    wait(0.3f);
    const float caughtAt = scrolled();
    EXPECT_GT(caughtAt, 350);
    // The touch that stops the glide must not also click the cell under it.
    tap({150, 150});
    wait(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_EQ(cell->clicks, 0);
    EXPECT_NEAR(view->travel.y, caughtAt, 0.1f);
}

TEST_F(ScrollViewTest, ContentPulledPastItsEndSpringsBack) {
    pull({150, 250}, {150, 50});
    EXPECT_EQ(scrolled(), 0);

    view->setBounceEnabled(true);
    pull({150, 250}, {150, 50});
    EXPECT_LT(scrolled(), -50);
    runFrames(3);
    // A tap in the middle of the spring back must not leave the content stranded past its end.
    tap({150, 100});
    wait(1);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ADragOutlivesTheCellItBeganOn) {
    input().touchDown(0, {150, 50});
    moveTo({150, 100});
    // The touch began on this cell, so the view has to go on with the drag when the cell is gone.
    // The three moves still add up to 150.
    cell->removeFromParent();
    moveTo({150, 150});
    moveTo({150, 200});
    EXPECT_NEAR(scrolled(), 150, 0.01f);
    input().touchUp(0);
    wait(5);
    EXPECT_GT(scrolled(), 400);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ASecondFingerNeitherDragsNorClicksDuringADrag) {
    Probe* other = view->add<Probe>(Size{50, 2000}, Vec2(25, 1000));
    input().touchDown(0, {150, 50});
    moveTo({150, 100});
    input().touchDown(1, {25, 50});
    input().touchMove(1, {25, 250});
    input().touchUp(1);
    moveTo({150, 120});
    // Finger 0 accounts for 50 + 20 = 70, and the 200 points of finger 1 add nothing.
    EXPECT_NEAR(scrolled(), 70, 0.01f);
    EXPECT_EQ(other->clicks, 0);
}

TEST_F(ScrollViewTest, OfNestedViewsTheFirstToBeDraggedKeepsTheFinger) {
    auto* row = view->add<WatchedView>();
    row->setDirection(Direction::Horizontal);
    row->setContentSize({300, 2000});
    row->setInnerContainerSize({1000, 0});
    Probe* tile = row->add<Probe>(Size{1000, 2000}, Vec2(500, 1000));

    for (const bool onTile : {true, false}) {
        tile->setTouchEnabled(onTile);
        for (const Vec2& firstMove : {Vec2(-30, 0), Vec2(0, 30)}) {
            row->travel = view->travel = {};
            input().touchDown(0, {200, 100});
            moveTo(Vec2(200, 100) + firstMove);
            moveTo({100, 200});
            wait(0.2f);
            input().touchUp(0);
            // The finger ends 100 left and 100 up of its start. Just the axis of the first move
            // may count: (-30, 0) / 0.3 is (-100, 0), while a view that joined in later would add
            // the other 100.
            EXPECT_THAT(row->travel + view->travel, isNear(firstMove / 0.3f));
            EXPECT_FALSE(row->isScrolling() || view->isScrolling());
        }
    }
    EXPECT_EQ(tile->clicks, 0);
}

TEST_F(ScrollViewTest, AnAutomaticScrollSlowsDownAndLandsOnTimeWithinBounds) {
    std::string events;
    view->setScrollCallback([&](ScrollView::ScrollEvent event) {
        events += event == ScrollView::ScrollEvent::Settled ? '.' : 's';
    });
    view->setBounceEnabled(true);
    view->scrollTo({50, 700}, 0.1f);
    runFrames(3);
    // Half of the time has passed. An even pace would have covered 850 of the 1700, so more than
    // 1200 shows the fast start.
    EXPECT_GT(scrolled(), 1200);
    runFrames(10);
    // The target of (50, 700) lies beyond the bounds and is cut back to the bottom end, even
    // though bouncing is on.
    EXPECT_EQ(view->innerContainerPosition(), Vec2());
    EXPECT_EQ(events, "sssss.");

    view->jumpTo({});
    // Six moves came from the scroll and one from the jump, which passes through the hook but
    // sends no event.
    EXPECT_EQ(view->moves, 7);
    EXPECT_EQ(events, "sssss.");
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinBoundsAndReachesNothingBelow) {
    int fingersBelow = 0;
    auto* below = makeAuto<TouchListener>();
    // Claims each touch that arrives and counts it, so zero means that the view let nothing
    // through.
    below->onBegan = [&](Touch&, Event&) { return ++fingersBelow > 0; };
    Input::shared().addListener(below, scene);
    view->setBounceEnabled(true);

    // One wheel step is worth 100 points, so -1.5 steps scroll 150 down. The 5 steps back would
    // overshoot but stop at the top.
    input().wheel({150, 150}, -1.5f);
    EXPECT_THAT(view->travel, isNear({0, 150}));
    input().wheel({298, 150}, 5);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(fingersBelow, 0);
    EXPECT_EQ(cell->looks, "");

    view->setTouchEnabled(false);
    input().wheel({150, 150}, -1);
    pull({150, 50}, {150, 250});
    EXPECT_EQ(scrolled(), 0);
    // The wheel arrives below as one touch and the drag as another, although the cell inside the
    // view is still touchable.
    EXPECT_EQ(fingersBelow, 2);
}

TEST_F(ScrollViewTest, ContentIsClippedAndTheScrollBarShowsOnlyAfterAMove) {
    cell->add<ColorLayer>(tests::kYellow)->setContentSize(cell->contentSize());
    const Vec2 barAtTop{293, 280};
    const Vec2 barAtBottom{293, 20};
    EXPECT_THAT(tests::colorAt(barAtTop), isColor(tests::kYellow));

    // Goes to the bottom end, where the cell reaches up to y = 2000. Without clipping, the point
    // at 310 above the view would be yellow.
    view->jumpTo({});
    EXPECT_THAT(tests::colorAt({150, 310}), Not(isColor(tests::kYellow)));
    EXPECT_THAT(tests::colorAt(barAtTop), isColor(tests::kYellow));
    EXPECT_THAT(tests::colorAt(barAtBottom), Not(isColor(tests::kYellow)));
    wait(1);
    EXPECT_THAT(tests::colorAt(barAtBottom), isColor(tests::kYellow));
}
