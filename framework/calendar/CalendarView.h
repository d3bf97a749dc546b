#pragma once

#include <ctime>

#include "engine/widgets/PageView.h"
#include "framework/calendar/CalendarViewDelegate.h"

namespace qelvar {

class MonthView;

/// How many local months there are from that of `first` to that of `last`, both included.
int getNumOfMonth(std::time_t first, std::time_t last);

/// A calendar to swipe through, with a page for each month from the delegate's first up to the current one.
/// A page is built when it first comes into view. The selection is that of the page in the centre.
class CalendarView : public engine::PageView {
public:
    bool init();

    /// Around each page's grid. The rectangle's x, y, width and height stand for left, top, right and bottom.
    const engine::Rect& getMargin() const { return _margin; }
    void setMargin(const engine::Rect& margin) { _margin = margin; }

    /// Adds the pages, at the size that the calendar has now. The delegate must outlive the calendar, and
    /// hears of no change until the calendar is first turned or drawn.
    void setDelegate(CalendarViewDelegate* delegate);

    /// 0 without a selection.
    std::time_t getSelectedDate();
    /// Null without a selection.
    DayView* getSelectedDayView();

    void selectDefaultDay();
    /// Turns to that month at once and selects the day. Does nothing for a month that has no page.
    void setSelectedDate(std::time_t date);

    void jumpToLastPage() { jumpToPage(itemCount() - 1); }

protected:
    void moveInnerContainer(engine::Vec2 offset, bool mayOvershoot) override;
    void prepareToDraw() override;

private:
    void makeContent();
    MonthView* currentMonth();
    void revealPages();

    CalendarViewDelegate* _delegate = nullptr;
    engine::Rect _margin;
    /// The page that the delegate last heard of.
    int _pageIndex = -1;
};

}  // namespace qelvar
