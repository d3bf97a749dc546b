#include <set>

#include "engine/widgets/PageView.h"
#include "tests/engine/widgets/WidgetFixture.h"

using namespace engine;
using testing::ElementsAre;
using tests::isNear;
using tests::Probe;

namespace {

class ListViewTest : public tests::WidgetFixture {
protected:
    /// Ten tiles of 100 by 138, 25 apart, in a view of 300 by 152.
    void makeRow() {
        list->setDirection(ScrollView::Direction::Horizontal);
        list->setContentSize({300, 152});
        list->setItemsMargin(25);
        list->setPadding({.left = 10, .right = 50});
        for (int i = 0; i < 10; ++i) list->add<Widget>()->setContentSize({100, 138});
    }

    ListView* list = scene->add<ListView>();
};

/// Notes each page as it comes into view, as a pager that builds its pages late would.
class LazyPager : public PageView {
public:
    std::set<int> revealed;

protected:
    void moveInnerContainer(Vec2 offset, bool mayOvershoot) override {
        PageView::moveInnerContainer(offset, mayOvershoot);
        revealed.insert(indexOf(offset.x > 0 ? firstVisiblePage() : lastVisiblePage()));
    }
};

class PageViewTest : public tests::WidgetFixture {
protected:
    PageViewTest() {
        pager->setContentSize({400, 400});
        pager->setBounceEnabled(true);
    }

    void addPages(int count) {
        for (int i = 0; i < count; ++i) pager->add<Probe>(pager->contentSize());
    }

    LazyPager* pager = scene->add<LazyPager>();
};

}  // namespace

TEST_F(ListViewTest, AColumnStartsAtTheTopAndClosesUpWhenItemsComeAndGo) {
    list->setContentSize({200, 100});
    list->setItemsMargin(10);
    list->setPadding({.left = 20, .top = 5});
    list->setGravity(ListView::Gravity::Center);
    Probe* a = list->add<Probe>(Size{100, 60});
    Probe* b = list->add<Probe>(Size{100, 60});
    list->add<Node>();
    auto* c = makeAuto<Probe>(Size{180, 30});
    list->insertItem(c, 0);
    runFrames();
    EXPECT_THAT(list->items(), ElementsAre(c, a, b));
    EXPECT_EQ(c->worldBox(), (Rect{20, 65, 180, 30}));
    EXPECT_EQ(b->worldBox(), (Rect{60, -75, 100, 60}));

    a->removeFromParent();
    c->setContentSize({180, 10});
    runFrames();
    EXPECT_EQ(b->worldBox(), (Rect{60, 15, 100, 60}));

    list->removeAllChildren();
    EXPECT_EQ(list->itemCount(), 0);
}

TEST_F(ListViewTest, AScrollToAnItemEndsWhereAJumpDoes) {
    makeRow();
    const std::pair<int, float> cases[] = {{4, 150 - 510}, {0, 0}, {9, 300 - 1285}};
    for (const auto& [index, x] : cases) {
        const Vec2 before = list->innerContainerPosition();
        list->jumpToItem(index, kCenterAnchor, {});
        EXPECT_THAT(list->innerContainerPosition(), isNear({x, 0}));

        list->setInnerContainerPosition(before);
        list->scrollToItem(index, kCenterAnchor, {}, 0.45f);
        list->jumpToItem(10, kCenterAnchor, {});
        wait(0.45f);
        EXPECT_THAT(list->innerContainerPosition(), isNear({x, 0}));
    }
}

TEST_F(ListViewTest, ReorderingLeavesTheItemsWhereTheyAre) {
    makeRow();
    runFrames();
    Widget* moved = list->item(1);
    list->moveItem(1, 9);
    moved->setZOrder(9);
    moved->setScale(0.5f);
    drag({250, 50}, {50, 50});
    EXPECT_EQ(list->indexOf(moved), 9);
    EXPECT_THAT(moved->position(), isNear({185, 83}));

    list->requestLayout();
    runFrames();
    EXPECT_THAT(moved->position(), isNear({1185, 83}));
}

TEST_F(PageViewTest, ItRestsOnTheNearestPageUnlessAFlickTurnsOne) {
    addPages(4);
    struct Case {
        int from;
        float distance;
        bool flicks;
        int to;
    };
    const Case cases[] = {{1, -150, false, 1}, {1, -250, false, 2}, {1, -60, true, 2}, {1, 60, true, 0},
                          {1, -380, true, 2},  {0, 150, true, 0},   {3, -150, true, 3}};
    for (const auto& [from, distance, flicks, to] : cases) {
        SCOPED_TRACE(testing::Message() << from << " by " << distance);
        pager->jumpToPage(from);
        const Vec2 start{200 - distance / 2, 200};
        const Vec2 end{200 + distance / 2, 200};
        flicks ? drag(start, end, 0.1f) : pull(start, end);
        wait(1);
        EXPECT_EQ(pager->currentPageIndex(), to);
        EXPECT_EQ(pager->currentPage()->worldBox(), (Rect{0, 0, 400, 400}));
    }
}

TEST_F(PageViewTest, TheHookMeetsEachPageAsItComesIntoViewAndNoOther) {
    EXPECT_EQ(pager->currentPageIndex(), -1);
    addPages(1);
    pager->jumpToPage(0);
    EXPECT_THAT(pager->revealed, ElementsAre(0));

    addPages(9);
    pager->jumpToPage(9);
    pager->jumpToPage(5);
    tap({200, 200});
    input().wheel({200, 200}, -3);
    pager->scrollToPage(4);
    wait(1);
    EXPECT_THAT(pager->revealed, ElementsAre(0, 4, 5, 9));

    input().touchDown(0, {200, 200});
    moveTo({220, 200});
    EXPECT_THAT(pager->revealed, ElementsAre(0, 3, 4, 5, 9));
    EXPECT_EQ(pager->currentPageIndex(), 4);
}

TEST_F(PageViewTest, ItStaysOnItsPageThroughAResizeAndWhenPagesGo) {
    addPages(5);
    pager->jumpToPage(3);
    pager->setContentSize({200, 200});
    for (Widget* page : pager->items()) page->setContentSize({200, 200});
    EXPECT_EQ(pager->currentPageIndex(), 3);
    EXPECT_EQ(pager->currentPage()->worldBox(), (Rect{0, 0, 200, 200}));

    pager->removeAllChildren();
    addPages(2);
    EXPECT_EQ(pager->currentPageIndex(), 1);
}
