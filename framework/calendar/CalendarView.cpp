/*
 * Keeps one page per local month and fills each page only when it comes into view. setDelegate
 * adds the pages, still without cells. After that, each move of the container, and the first draw,
 * lead to revealPages, which builds what is visible and reports a new centre page. The selection
 * calls are passed on to the page in the centre.
 */
#include "framework/calendar/CalendarView.h"

#include "engine/core/Clock.h"
#include "framework/calendar/MonthView.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Dates.h"

namespace qelvar {
namespace {

constexpr int kMonthsPerYear = 12;

/// Months since January of the year 0.
int monthNumber(std::time_t time) {
    const LocalDate date = localDate(time);
    // March 2024 gives 2024 * 12 + 3 - 1 = 24290. Because January counts as 0, dividing by 12
    // gives back 2024, and the remainder 2 plus 1 gives back March.
    return date.year * kMonthsPerYear + date.month - 1;
}

}  // namespace

int getNumOfMonth(std::time_t first, std::time_t last) {
    // November 2023 to February 2024 is 24289 - 24286 + 1 = 4. The result is zero or less when
    // `last` lies in an earlier month.
    return monthNumber(last) - monthNumber(first) + 1;
}

bool CalendarView::init() {
    setBounceEnabled(true);
    return true;
}

// ---- Pages

void CalendarView::setDelegate(CalendarViewDelegate* delegate) {
    _delegate = delegate;
    if (delegate) makeContent();
}

void CalendarView::makeContent() {
    const int last = monthNumber(engine::Clock::shared().now());
    // A first day in a later month than the current one adds no page.
    for (int number = monthNumber(_delegate->getFirstDay()); number <= last; ++number) {
        auto* page = make<MonthView>(this, number / kMonthsPerYear, number % kMonthsPerYear + 1);
        page->setContentSize(contentSize());
        page->setDelegate(_delegate);
    }
}

MonthView* CalendarView::currentMonth() {
    return dynamic_cast<MonthView*>(currentPage());
}

void CalendarView::moveInnerContainer(engine::Vec2 offset, bool mayOvershoot) {
    PageView::moveInnerContainer(offset, mayOvershoot);
    revealPages();
}

void CalendarView::prepareToDraw() {
    PageView::prepareToDraw();
    // The first page comes into view without a move.
    if (_pageIndex < 0) revealPages();
}

void CalendarView::revealPages() {
    const int index = currentPageIndex();
    if (index < 0 || !_delegate) return;
    // When both are the same page, the second `active` finds it built and does nothing.
    for (Widget* page : {firstVisiblePage(), lastVisiblePage()}) {
        if (auto* month = dynamic_cast<MonthView*>(page)) month->active();
    }
    // The new index is stored before the delegate is called, so a turn made from within
    // onMonthChanged is compared with the right page.
    if (std::exchange(_pageIndex, index) != index) _delegate->onMonthChanged();
}

// ---- The selection

std::time_t CalendarView::getSelectedDate() {
    const MonthView* month = currentMonth();
    return month ? month->getSelectedDate() : 0;
}

DayView* CalendarView::getSelectedDayView() {
    const MonthView* month = currentMonth();
    return month ? month->getSelectedDayView() : nullptr;
}

void CalendarView::selectDefaultDay() {
    if (MonthView* month = currentMonth()) month->selectDefaultDay();
}

void CalendarView::setSelectedDate(std::time_t date) {
    if (!_delegate) return;
    // A date in the delegate's first month gives 1 - 1 = 0, the first page.
    const int index = getNumOfMonth(_delegate->getFirstDay(), date) - 1;
    auto* month = dynamic_cast<MonthView*>(item(index));
    if (!month) return;
    jumpToPage(index);
    // The day is looked up among the page's cells, so on a page that is not built yet this would
    // select nothing. Hence the jump comes first.
    month->setSelectedDate(localDate(date).day);
}

}  // namespace qelvar
