#pragma once

// The gallery's screens. Its own controls are in English; what they show is in the device's language.

#include "framework/calendar/CalendarViewDelegate.h"
#include "framework/scenes/StatefulScene.h"

namespace engine {
class Label;
}

namespace qelvar {
class CalendarView;
}

namespace tests {

/// The common buttons in their three looks, over a button for each other exhibit.
class GalleryHome : public qelvar::StatefulScene {
public:
    bool init(qelvar::SceneState* state) override;
    qelvar::SceneState* getState() override;

private:
    void addButtonLooks();
    void addMenu();
};

/// A table of a thousand cards.
class GalleryTable : public engine::Scene {
public:
    bool init();
};

/// The last year, month by month.
class GalleryCalendar : public engine::Scene, private qelvar::CalendarViewDelegate {
public:
    bool init();

private:
    std::time_t getFirstDay() override;
    qelvar::DayView* makeDayView(int year, int month, int day) override;
    int getDefaultDay(int year, int month) override;
    void onMonthChanged() override;
    void onDateChanged() override {}

    qelvar::CalendarView* _calendar = nullptr;
    engine::Label* _monthName = nullptr;
};

}  // namespace tests
