#pragma once

#include <ctime>

#include "framework/calendar/CalendarViewDelegate.h"
#include "framework/calendar/DayView.h"

namespace qelvar {

class CalendarView;

/// One page of a calendar: a month's days in seven columns, Sunday first, with a selection of its own. It is
/// empty until `active` is called.
class MonthView : public engine::Widget {
public:
    /// The month counts from 1.
    bool init(int year, int month);

    /// Not owned.
    void setDelegate(CalendarViewDelegate* delegate) { _delegate = delegate; }

    /// Builds the grid and selects the default day, the first time that it is called with a delegate.
    void active();

    // These select even a day that is not selectable, and tell the delegate. No cell, no change.
    void setSelectedDate(int day);
    void selectDefaultDay();
    void selectDay(DayView* cell);

    /// Null without a selection.
    DayView* getSelectedDayView() const { return _selected; }
    /// 0 without a selection.
    std::time_t getSelectedDate() const;

    CalendarView* getCalendarView() const;
    /// The calendar's, or zero outside one.
    engine::Rect getMargin() const;

protected:
    virtual void onDayClick(DayView* sender);

private:
    void makeGrid();
    /// Slots count along the rows, from the top left.
    engine::Vec2 slotCenter(int slot, engine::Size cell) const;

    CalendarViewDelegate* _delegate = nullptr;
    /// A child.
    DayView* _selected = nullptr;
    int _year = 0;
    int _month = 0;
    bool _built = false;
};

}  // namespace qelvar
