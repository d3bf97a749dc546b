/*
 * Lays out the delegate's day cells on a grid and keeps at most one of them selected. `active`
 * builds the cells first and then selects the default day, which needs them. Clicks, the default
 * and calls from outside all end in selectDay, which moves the highlight and tells the delegate;
 * only a click asks first whether the day is selectable.
 */
#include "framework/calendar/MonthView.h"

#include <optional>

#include "framework/AppHooks.h"
#include "framework/calendar/CalendarView.h"
#include "framework/layout/Align.h"
#include "framework/util/Dates.h"

namespace qelvar {
namespace {

constexpr int kColumns = 7;
// A month of 31 days that starts in the last column ends in slot 6 + 30 = 36, and 36 / 7 = 5 is
// the sixth row.
constexpr int kRows = 6;

}  // namespace

bool MonthView::init(int year, int month) {
    _year = year;
    _month = month;
    return true;
}

CalendarView* MonthView::getCalendarView() const {
    return ancestor<CalendarView>();
}

engine::Rect MonthView::getMargin() const {
    const CalendarView* calendar = getCalendarView();
    return calendar ? calendar->getMargin() : engine::Rect();
}

// ---- The grid

void MonthView::active() {
    // Without a delegate the test stops before the flag is set, so a later call can still build
    // the grid.
    if (!_delegate || std::exchange(_built, true)) return;
    makeGrid();
    selectDefaultDay();
}

void MonthView::makeGrid() {
    const int firstSlot = getWeekDay(_year, _month, 1);
    std::optional<engine::Size> cellSize;
    for (int day = 1; day <= daysInMonth(_year, _month); ++day) {
        DayView* cell = _delegate->makeDayView(_year, _month, day);
        if (!cell) continue;
        // The first cell that the delegate makes sets the spacing for the whole month.
        if (!cellSize) cellSize = cell->contentSize();
        cell->setPosition(slotCenter(firstSlot + day - 1, *cellSize));
        cell->setClickCallback([this, cell] { onDayClick(cell); });
        addChild(cell);
    }
}

engine::Vec2 MonthView::slotCenter(int slot, engine::Size cell) const {
    const auto [left, top, right, bottom] = getMargin();
    const engine::Vec2 page = scaledSize(*this);
    const engine::Vec2 first{left + cell.width / 2, page.y - top - cell.height / 2};
    const engine::Vec2 last{page.x - right - cell.width / 2, bottom + cell.height / 2};
    // Seven columns have six gaps and six rows have five. On a page 700 wide with no margins and
    // cells 70 wide, the centres run from 35 to 665, a pitch of 105; slot 9 is column 2, row 1, at
    // x = 245. The vertical pitch is negative when the rows run downwards, as y grows upwards.
    const engine::Vec2 pitch = (last - first) / engine::Vec2(kColumns - 1, kRows - 1);
    return first + pitch * engine::Vec2(slot % kColumns, slot / kColumns);
}

// ---- The selection

std::time_t MonthView::getSelectedDate() const {
    return _selected ? _selected->getDate() : 0;
}

void MonthView::setSelectedDate(int day) {
    // A cell's tag is its day of the month. A day without a cell gives null, which selectDay
    // ignores.
    selectDay(dynamic_cast<DayView*>(childByTag(day)));
}

void MonthView::selectDefaultDay() {
    if (_delegate) setSelectedDate(_delegate->getDefaultDay(_year, _month));
}

void MonthView::selectDay(DayView* cell) {
    if (!cell) return;
    if (_selected) _selected->setSelected(false);
    // Set before the delegate hears of it, so that it reads the new date from this page.
    _selected = cell;
    cell->setSelected(true);
    if (_delegate) _delegate->onDateChanged();
}

void MonthView::onDayClick(DayView* sender) {
    if (!sender || !sender->isSelectable()) return;
    selectDay(sender);
    app::playClickSound();
}

}  // namespace qelvar
