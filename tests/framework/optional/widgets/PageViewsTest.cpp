/*
 * Checks that paged views build or fill only the pages they need, and that a tooltip sizes itself,
 * stays alone on the screen and goes away by itself. The page classes here count the calls they
 * get, so a test can move a view about and then compare the counts with the pages that were shown.
 * The pager tests rely on tags and a long action to recognise a page's content after it has been
 * taken back. The tooltip tests depend on time: a tip has to run out before another can be shown.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/nodes/Factories.h"
#include "framework/optional/widgets/GoodPageItem.h"
#include "framework/optional/widgets/GoodPageView.h"
#include "framework/optional/widgets/PageViewDataSource.h"
#include "framework/optional/widgets/PageWrapper.h"
#include "framework/optional/widgets/RecyclePageView.h"
#include "framework/optional/widgets/Spacer.h"
#include "framework/optional/widgets/ToolTip.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;

// As wide as the screen, so a view resting on a page shows that page alone.
constexpr Size kScreen{400, 400};

/// A page that counts how often it builds its content.
class LazyPage : public Widget, public GoodPageItem {
public:
    bool init() {
        setContentSize(kScreen);
        return true;
    }
    // Counts instead of building, so a second call for the same page would show as 2.
    void loadPageContent() override { ++loads; }

    int loads = 0;
};

/// Pages that are spacers, each with an action that runs for a long time.
class Pages : public PageViewDataSource {
public:
    explicit Pages(int count) : count(count) {}

    int numOfPages() override { return count; }
    Widget* pageAtIndex(int index) override {
        // Counts the requests made by the pager, which tells new pages from ones it already had.
        ++asked;
        Widget* page = create<Spacer>(kScreen);
        // The tag names the page later, when its content no longer sits in a wrapper.
        page->setTag(index);
        // Long enough to outlast the test. A clean-up would stop it, so an action count of 1
        // proves there was none.
        page->runAction(act::delay(1000));
        return page;
    }

    int count;
    int asked = 0;
};

class PageViewsTest : public UiTest {
protected:
    std::vector<int> visiblePages(const GoodPageView& view) const {
        std::vector<int> visible;
        for (int i = 0; i < view.itemCount(); ++i) {
            if (view.item(i)->isVisible()) visible.push_back(i);
        }
        return visible;
    }

    static std::vector<int> filledPages(const RecyclePageView& view) {
        std::vector<int> filled;
        for (int i = 0; i < view.itemCount(); ++i) {
            // The cast holds because a recycling pager's items are wrappers. The wrappers exist
            // for the whole range of pages; only their content comes and goes.
            if (static_cast<PageWrapper*>(view.item(i))->content()) filled.push_back(i);
        }
        return filled;
    }
};

TEST_F(PageViewsTest, OnlyThePagesOnTheScreenShowAndEachBuildsItsContentOnce) {
    auto* view = make<GoodPageView>(scene);
    std::vector<LazyPage*> pages;
    for (int i = 0; i < 5; ++i) pages.push_back(make<LazyPage>(view));
    EXPECT_EQ(view->contentSize(), kScreen);

    view->jumpToPage(2);
    // Its neighbours only touch the screen's edges.
    EXPECT_THAT(visiblePages(*view), ElementsAre(2));

    // Half a page past page 2: the view covers 1000 to 1400, which is the right half of page 2
    // (800 to 1200) and the left half of page 3.
    view->jumpTo({-2.5f * kScreen.width, 0});
    EXPECT_THAT(visiblePages(*view), ElementsAre(2, 3));

    view->jumpToPage(0);
    view->jumpToPage(3);
    view->jumpToPage(2);
    EXPECT_THAT(visiblePages(*view), ElementsAre(2));
    std::vector<int> loads;
    for (const LazyPage* page : pages) loads.push_back(page->loads);
    // Jumps do not load what they pass over: page 1 is skipped on the way from 0 to 3 and page 4
    // is never reached. Page 2 is shown twice but loaded once.
    EXPECT_THAT(loads, ElementsAre(1, 0, 1, 1, 0));
}

TEST_F(PageViewsTest, APagerFillsTheCurrentPageAndItsNeighboursAndKeepsWhatItTakesBack) {
    Pages source(10);
    auto* view = make<RecyclePageView>(scene, kScreen);
    view->setDataSource(&source);
    // The first page has no left neighbour, so two pages are filled instead of three.
    EXPECT_THAT(filledPages(*view), ElementsAre(0, 1));

    // Each step from page 2 on takes back the page two places behind: 0, 1, 2 and then 3.
    for (int page = 1; page <= 5; ++page) view->jumpToPage(page);
    EXPECT_THAT(filledPages(*view), ElementsAre(4, 5, 6));
    // Taken back without clean-up: what the content was doing goes on.
    std::vector<int> recycled;
    for (const RefPtr<Widget>& content : view->recycledPages) {
        recycled.push_back(content->tag());
        EXPECT_EQ(content->actionCount(), 1);
        EXPECT_EQ(content->parent(), nullptr);
    }
    EXPECT_THAT(recycled, ElementsAre(0, 1, 2, 3));

    source.count = 8;
    // Reset so that only the requests made by the reload are counted.
    source.asked = 0;
    view->reloadData();
    EXPECT_EQ(view->itemCount(), 8);
    EXPECT_EQ(view->currentPageIndex(), 5);
    EXPECT_THAT(filledPages(*view), ElementsAre(4, 5, 6));
    EXPECT_EQ(source.asked, 3);
    // The four from before and the three that the reload took back. The source makes new pages and
    // reuses none, so the list does not shrink.
    EXPECT_EQ(view->recycledPages.size(), 7u);
    EXPECT_THAT(log.text(), testing::HasSubstr("recycle"));
}

TEST_F(PageViewsTest, ADataSourceWithNoPagesGivesAnEmptyPager) {
    Pages source(0);
    auto* view = make<RecyclePageView>(scene, kScreen);
    view->setDataSource(&source);
    runFrames();
    EXPECT_EQ(view->itemCount(), 0);
    EXPECT_EQ(source.asked, 0);
}

TEST_F(PageViewsTest, OneTooltipIsUpAtATimeAsHighAsItsTextAndThenItGoes) {
    addFrame("tip.png", 120, 200);
    // With no parent given, the tip goes into the running scene.
    ToolTip* tip = ToolTip::show("tip.png", "Tap to play", {200, 200}, {}, nullptr);
    ASSERT_NE(tip, nullptr);
    // While a tip is up, show() returns that one and ignores the new text and position.
    EXPECT_EQ(ToolTip::show("tip.png", "Another", {100, 100}, {}, nullptr), tip);
    EXPECT_EQ(tip->parent(), scene);
    EXPECT_EQ(tip->position(), Vec2(200, 200));

    const auto* background = tip->children().at(0).get();
    const auto* label = background->children().at(0).get();
    const Size text = label->contentSize();
    // The width is at least that of the picture, plus 50. The height follows the text alone, so
    // the picture's 200 has no effect.
    EXPECT_EQ(tip->contentSize(), Size(std::max(text.width, 120.0f) + 50, text.height + 20));
    EXPECT_EQ(background->contentSize(), tip->contentSize());
    EXPECT_THAT(label->position(), isNear(tip->contentSize().center()));

    // Only the background is stretched; the tip keeps the size it got from its text.
    tip->setMinHeight(150);
    EXPECT_EQ(background->contentSize().height, 150);
    EXPECT_EQ(tip->contentSize().height, text.height + 20);

    wait(1);
    EXPECT_EQ(tip->opacity(), 255);
    // 2.7 seconds after it was shown the tip has faded and left the scene, which makes room for
    // the next.
    wait(1.7f);
    EXPECT_EQ(ToolTip::current(), nullptr);
    EXPECT_EQ(scene->children().size(), 0u);

    ToolTip* next = ToolTip::show("tip.png", "Again", {0, 0}, {}, scene);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(ToolTip::current(), next);
}

TEST_F(PageViewsTest, ALongTooltipWrapsAndOneWithoutItsPictureIsNotMade) {
    addFrame("tip.png", 120, 40);
    // Two long words with one space between them, so that the line has a place to break. The text
    // is then held to a width of 450.
    ToolTip* tip = ToolTip::show("tip.png", std::string(20, 'W') + " " + std::string(20, 'W'), {}, {}, scene);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->contentSize().width, 450 + 50);
    // Lets the first tip run out; otherwise the next show() would return it instead of trying the
    // picture.
    wait(3);

    EXPECT_EQ(ToolTip::show("missing.png", "text", {}, {}, scene), nullptr);
    EXPECT_EQ(ToolTip::current(), nullptr);
    log.takeErrors();
}

}  // namespace
}  // namespace tests
