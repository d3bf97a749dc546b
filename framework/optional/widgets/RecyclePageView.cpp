/*
 * Keeps content only in a window of pages that slides with the current one. Each reload and each
 * move of the inner container fills the empty holders in the window and takes back the content
 * just outside it. Contents go from the data source into a `PageWrapper` and, once taken out, into
 * `recycledPages`.
 */
#include "framework/optional/widgets/RecyclePageView.h"

#include "engine/core/Log.h"
#include "framework/nodes/Factories.h"
#include "framework/optional/widgets/PageViewDataSource.h"
#include "framework/optional/widgets/PageWrapper.h"

namespace qelvar {

using namespace engine;

namespace {

/// How many pages on each side of the current one have content.
constexpr int kNeighbours = 1;

}  // namespace

bool RecyclePageView::init(Size size) {
    setContentSize(size);
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
    return true;
}

void RecyclePageView::setDataSource(PageViewDataSource* dataSource) {
    _dataSource = dataSource;
    reloadData();
}

void RecyclePageView::reloadData() {
    // Read before the pages are removed; -1 means there is no page to return to.
    const int current = currentPageIndex();
    for (const RefPtr<Widget>& page : items()) {
        // Contents are taken out first, so that they are kept for reuse and do not go with their
        // holders.
        if (auto* wrapper = dynamic_cast<PageWrapper*>(page.get())) _recyclePage(wrapper);
    }
    removeAllChildren();

    const int count = _dataSource ? _dataSource->numOfPages() : 0;
    for (int i = 0; i < count; ++i) make<PageWrapper>(this, contentSize());
    if (current != -1) jumpToPage(current);
    _ensureVisiblePages();
}

void RecyclePageView::moveInnerContainer(Vec2 offset, bool mayOvershoot) {
    PageView::moveInnerContainer(offset, mayOvershoot);
    _ensureVisiblePages();
}

void RecyclePageView::_ensureVisiblePages() {
    const int current = currentPageIndex();
    // With page 5 current, page 3 is given back, pages 4 to 6 are filled and page 7 is given back.
    if (current >= kNeighbours + 1) _recyclePageAt(current - kNeighbours - 1);
    for (int i = current - kNeighbours; i <= current + kNeighbours; ++i) _ensurePageAt(i);
    // With no current page this gives back page 1, which only the current page 0 could have filled.
    if (current >= -kNeighbours - 1) _recyclePageAt(current + kNeighbours + 1);
}

PageWrapper* RecyclePageView::wrapperAt(int index) const {
    return dynamic_cast<PageWrapper*>(item(index));
}

void RecyclePageView::_ensurePageAt(int index) {
    if (!_dataSource) return;
    PageWrapper* wrapper = wrapperAt(index);
    // A filled page is left alone, so the repeated calls during a scroll do not ask the data
    // source again.
    if (!wrapper || wrapper->content()) return;
    wrapper->setContent(_dataSource->pageAtIndex(index));
}

void RecyclePageView::_recyclePageAt(int index) {
    if (PageWrapper* wrapper = wrapperAt(index)) _recyclePage(wrapper);
}

void RecyclePageView::_recyclePage(PageWrapper* wrapper) {
    Widget* content = wrapper->recycle();
    if (!content) return;
    logInfo("recycle");
    // This reference keeps the content alive past the end of the frame.
    recycledPages.emplace_back(content);
}

}  // namespace qelvar
