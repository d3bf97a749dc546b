#pragma once

#include <string>

#include "framework/calendar/DayView.h"

/// A day of the daily calendar. A finished day shows a tick in place of its number, and a festival day the
/// festival's picture; the selected day is ringed.
class DailyTaskDayView : public qelvar::DayView {
public:
    static constexpr float kSize = 90;

    void setSelected(bool selected) override;

    /// The selected day has just been finished: it turns from ringed to ticked after `delay` seconds.
    void onDailyTaskDone(float delay);

protected:
    void makeContent(int year, int month, int day) override;

private:
    bool isDone() const;
    bool isFestival() const;
    /// The ring, or the festival's picture.
    std::string undonePicture() const;
    std::string picture() const;

    /// Replaces the picture behind the number, centred.
    void showPicture(const std::string& name);
    engine::Label* ensureLabel();
    void bounce();
};
