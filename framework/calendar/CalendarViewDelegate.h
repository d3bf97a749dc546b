#pragma once

#include <ctime>

namespace qelvar {

class DayView;

/// Gives a `CalendarView` its content, and hears what happens in it. Months count from 1.
class CalendarViewDelegate {
public:
    /// Any moment in the first month to show.
    virtual std::time_t getFirstDay() = 0;

    /// A new, autoreleased cell. Null leaves the day empty.
    virtual DayView* makeDayView(int year, int month, int day) = 0;

    /// The day to select when a month is first shown. One that the month lacks selects nothing.
    virtual int getDefaultDay(int year, int month) = 0;

    virtual void onMonthChanged() = 0;
    /// A day was selected on any page, perhaps the same day again.
    virtual void onDateChanged() = 0;

protected:
    ~CalendarViewDelegate() = default;
};

}  // namespace qelvar
