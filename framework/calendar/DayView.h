#pragma once

#include <ctime>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace qelvar {

/// One day of a calendar; its tag is its day of the month. A subclass gives it another look through
/// `makeContent` and `setSelected`.
class DayView : public engine::Widget {
public:
    /// The month counts from 1.
    bool init(int year, int month, int day);

    /// Today and the days before it are.
    virtual bool isSelectable() const;
    virtual void setSelected(bool selected);

    /// The local midnight at which the day starts.
    virtual std::time_t getDate() const;

protected:
    /// Sets the size and builds the look.
    virtual void makeContent(int year, int month, int day);
    virtual engine::Color getTextColor() const;

    // Children, or null: the day's number, and the picture behind it.
    engine::Label* _label = nullptr;
    engine::Sprite* _selector = nullptr;

    int _year = 0;
    int _month = 0;
    int _day = 0;
};

}  // namespace qelvar
