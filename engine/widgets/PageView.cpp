/*
 * Treats the items of a list as pages: finds the page at a point of the view and, on release,
 * scrolls to rest on one. It remembers the index last shown at each movement, so that arrange()
 * can bring that page back after sizes or items change.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.3f;
/// In points a second.
constexpr float kSlowestFlick = 300;

/// Just inside the edges, so that a page that only touches the view does not count.
constexpr float kFirstEdge = 0.0001f;
constexpr float kLastEdge = 1 - kFirstEdge;

}  // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
}

int PageView::currentPageIndex() {
    return indexAt(0.5f);
}

Widget* PageView::firstVisiblePage() {
    return item(indexAt(kFirstEdge));
}

Widget* PageView::lastVisiblePage() {
    return item(indexAt(kLastEdge));
}

int PageView::indexAt(float fraction) {
    layOutIfNeeded();
    if (items().empty()) return -1;
    // The fraction runs from the left in a row and from the top in a column, since y runs upwards.
    const Vec2 point = Vec2(fraction, 1 - fraction) * contentSize().toVec2() - innerContainerPosition();
    const auto distanceOutside = [&](const RefPtr<Widget>& page) {
        // Negative inside a page. Between pages the nearer one wins: at 315, between 300 and 320,
        // the distances are 15 and 5.
        const Rect slot = slotOf(*page);
        return isRow() ? std::max(slot.x - point.x, point.x - slot.maxX())
                       : std::max(slot.y - point.y, point.y - slot.maxY());
    };
    return static_cast<int>(std::ranges::min_element(items(), {}, distanceOutside) - items().begin());
}

void PageView::jumpToPage(int index) {
    jumpToItem(index, kCenterAnchor, kCenterAnchor);
}

void PageView::scrollToPage(int index) {
    scrollToItem(index, kCenterAnchor, kCenterAnchor, kTurnSeconds);
}

Vec2 PageView::restingPosition(const Widget& page) {
    return positionShowing(page, kCenterAnchor, kCenterAnchor);
}

void PageView::moveInnerContainer(Vec2 offset, bool mayOvershoot) {
    ListView::moveInnerContainer(offset, mayOvershoot);
    _lastShownIndex = std::max(0, currentPageIndex());
}

void PageView::onRelease(Vec2 velocity) {
    // A row moves left and a column up to show later pages: -500 across is a forward flick, -200
    // too slow for one.
    const float forwards = isRow() ? -velocity.x : velocity.y;
    const Widget* page = std::abs(forwards) < kSlowestFlick ? currentPage()
                         : forwards > 0                     ? lastVisiblePage()
                                                            : firstVisiblePage();
    const Vec2 rest = page ? restingPosition(*page) : Vec2();
    if (rest != innerContainerPosition()) scrollTo(rest, kTurnSeconds);
}

void PageView::arrange() {
    ListView::arrange();
    // Removing the last of three pages takes a remembered 2 to 1.
    _lastShownIndex = std::clamp(_lastShownIndex, 0, std::max(0, itemCount() - 1));
    const Widget* page = item(_lastShownIndex);
    if (page && !isScrolling()) setInnerContainerPosition(restingPosition(*page));
}

}  // namespace engine
