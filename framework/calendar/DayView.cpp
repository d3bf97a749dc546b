/*
 * Shows one day as a number in a cell of fixed size, with a picture behind it while it is
 * selected. The date is stored before the look is built, because the text colour depends on
 * whether that day has come yet.
 */
#include "framework/calendar/DayView.h"

#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"

namespace qelvar {
namespace {

constexpr engine::Size kCellSize{70, 70};
constexpr float kFontSize = 32;
constexpr engine::Color kSelectableColor{77, 89, 117};
constexpr engine::Color kUnselectableColor{204, 206, 211};

}  // namespace

bool DayView::init(int year, int month, int day) {
    _year = year;
    _month = month;
    _day = day;
    makeContent(year, month, day);
    setTag(day);
    setTouchEnabled(true);
    return true;
}

void DayView::makeContent(int /*year*/, int /*month*/, int day) {
    setContentSize(kCellSize);
    _label = makeBoldLabel(this, std::to_string(day), kFontSize, getTextColor());
    _label->setPosition(getCenter(this));
}

bool DayView::isSelectable() const {
    // Compares dates, not moments, so today counts from its first minute.
    return LocalDate{_year, _month, _day} <= today();
}

void DayView::setSelected(bool selected) {
    // The picture is made at the first selection and from then on only shown or hidden. A day that
    // was never selected has none.
    if (selected && !_selector) {
        _selector = makeSprite(nullptr, "calendar/selector.png");
        addChild(_selector, -1);
    }
    if (_selector) {
        _selector->setPosition(getCenter(this));
        _selector->setVisible(selected);
    }
    // The plain colour is worked out anew each time, so it follows the current date rather than
    // the one on which the cell was built.
    if (_label) _label->setTextColor(selected ? engine::kWhite : getTextColor());
}

std::time_t DayView::getDate() const {
    return localMidnight(LocalDate{_year, _month, _day});
}

engine::Color DayView::getTextColor() const {
    return isSelectable() ? kSelectableColor : kUnselectableColor;
}

}  // namespace qelvar
