/*
 * Runs a calendar of month pages against a fixed today and checks which pages are built, which
 * events are sent and where the days lie. The fixture is the calendar's delegate: it supplies the
 * first day, the default day and the day views, and it notes each change together with the
 * selection at that moment. Tests adjust the first and default day before they attach the
 * delegate, as the pages come from those answers. The order of the noted events is part of what is
 * checked.
 */
#include "Classes/app/AppFonts.h"
#include "engine/audio/Audio.h"
#include "framework/calendar/CalendarView.h"
#include "framework/calendar/DayView.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Dates.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;

/// Today is in the middle of June 2025. The grid's pitch is 80 both ways.
class Calendar : public WidgetFixture, public CalendarViewDelegate {
protected:
    // The days use the space inside the margins, which the positions checked below depend on.
    Calendar() {
        disableTTF();
        writeAsset("calendar/selector.png", pngBytes(*solidImage(70, 70, kRed)));
        calendar->setContentSize({600, 500});
        calendar->setMargin({20, 10, 30, 20});
    }

    std::time_t getFirstDay() override { return localMidnight(firstDay); }
    DayView* makeDayView(int year, int month, int day) override { return create<DayView>(year, month, day); }
    int getDefaultDay(int /*year*/, int /*month*/) override { return defaultDay; }
    void onMonthChanged() override { heard.push_back("month " + selection()); }
    void onDateChanged() override { heard.push_back("date " + selection()); }

    // Gives month and day, as in "6/10", or "none" for a time of 0, which stands for no selection.
    std::string selection() const {
        const std::time_t time = calendar->getSelectedDate();
        const LocalDate date = localDate(time);
        return time == 0 ? "none" : std::to_string(date.month) + "/" + std::to_string(date.day);
    }

    // Empties the record, so that later checks see just the events that follow.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    Vec2 placeOf(int day) const { return calendar->currentPage()->childByTag(day)->worldBox().center(); }

    // The default day is selected before the jump, and building the last page then yields a date
    // event ahead of the month event.
    void openOnThisMonth() {
        calendar->setDelegate(this);
        calendar->selectDefaultDay();
        calendar->jumpToLastPage();
    }

    CalendarView* calendar = make<CalendarView>(scene);
    LocalDate firstDay{2024, 11, 20};
    int defaultDay = 10;
    std::vector<std::string> heard;
};

TEST_F(Calendar, OpeningOnThisMonthBuildsAndReportsThatPageAlone) {
    openOnThisMonth();
    screenshot();
    EXPECT_THAT(heard, ElementsAre("date 6/10", "month 6/10"));
    // November 2024 to June 2025 makes eight pages. The days are built for the last one alone, 30
    // of them for June.
    ASSERT_EQ(calendar->itemCount(), 8);
    for (int page = 0; page < 8; ++page)
        EXPECT_EQ(calendar->item(page)->children().size(), page == 7 ? 30u : 0u);
}

TEST_F(Calendar, ASinglePageOpensTooAndMayHaveNoSelection) {
    // The first day lies after today but in the same month, which is enough for one page. June has
    // no day 31, so the default day selects nothing and no date event is sent.
    firstDay = {2025, 6, 30};
    defaultDay = 31;
    openOnThisMonth();
    EXPECT_EQ(calendar->itemCount(), 1);
    EXPECT_THAT(heard, ElementsAre("month none"));
    EXPECT_EQ(calendar->getSelectedDayView(), nullptr);
}

TEST_F(Calendar, AFirstDayInALaterMonthGivesNoPages) {
    firstDay = {2025, 7, 1};
    openOnThisMonth();
    screenshot();
    EXPECT_EQ(calendar->itemCount(), 0);
    EXPECT_EQ(selection(), "none");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Calendar, ACalendarThatIsNeverTurnedShowsItsFirstMonth) {
    calendar->setDelegate(this);
    EXPECT_THAT(heard, IsEmpty());
    // Attaching the delegate alone reports nothing. Drawing builds the first page, and the default
    // day applies there even though it comes before the first day.
    screenshot();
    EXPECT_THAT(heard, ElementsAre("date 11/10", "month 11/10"));
}

TEST_F(Calendar, SelectingADateTurnsToItsMonthWhoseDaysLieUnderTheirWeekDays) {
    calendar->setDelegate(this);
    // The extra 5000 seconds must be dropped, as the selection is kept as midnight.
    calendar->setSelectedDate(localMidnight(LocalDate{2025, 3, 31}) + 5000);
    EXPECT_EQ(calendar->getSelectedDate(), localMidnight(LocalDate{2025, 3, 31}));
    // Building the March page selects its default day first, then the page turn is reported, and
    // the wanted day comes last.
    EXPECT_THAT(takeHeard(), ElementsAre("date 3/10", "month 3/10", "date 3/31"));
    // That month starts on a Saturday.
    EXPECT_THAT(placeOf(1), isNear({535, 455}));
    // Sunday's column is at x = 55 and Saturday's at 55 + 6 * 80 = 535. The 2nd opens the second
    // row, 80 lower, and the 31st is a Monday in the sixth row, at 455 - 5 * 80 = 55.
    EXPECT_THAT(placeOf(2), isNear({55, 375}));
    EXPECT_THAT(placeOf(31), isNear({135, 55}));

    // One day before the first month and one after the last: both are ignored.
    for (const LocalDate outside : {LocalDate{2024, 10, 31}, LocalDate{2025, 7, 1}})
        calendar->setSelectedDate(localMidnight(outside));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Calendar, DaysUpToTodayCanBeTapped) {
    int sounds = 0;
    Audio::shared().setObserver([&](const std::string&) { ++sounds; });
    openOnThisMonth();
    takeHeard();
    const int day = today().day;
    // The day after today is ignored without a sound or an event, while a second tap on the
    // selected day is reported again.
    for (const int tapped : {day, day + 1, day}) tap(placeOf(tapped));
    EXPECT_THAT(heard, ElementsAre("date 6/" + std::to_string(day), "date 6/" + std::to_string(day)));
    EXPECT_EQ(sounds, 2);
    log.takeErrors();  // There is no sound file.

    // Still within the selector picture, which reaches 35 from its centre, but away from the
    // number in the middle.
    const Vec2 besideTheNumber{30, -30};
    EXPECT_THAT(colorAt(placeOf(day) + besideTheNumber), isColor(kRed));
    EXPECT_THAT(colorAt(placeOf(defaultDay) + besideTheNumber), testing::Not(isColor(kRed)));
}

TEST_F(Calendar, ASwipeBuildsAPageAsItAppearsAndEachPageKeepsItsSelection) {
    calendar->setDelegate(this);
    calendar->setSelectedDate(localMidnight(LocalDate{2025, 6, 3}));
    takeHeard();

    input().touchDown(0, {40, 300});
    moveTo({80, 300});
    EXPECT_EQ(calendar->item(6)->children().size(), 31u);
    // Building May selects its default day and sends a date event. June is still the current page,
    // so the selection reads 6/3.
    EXPECT_THAT(takeHeard(), ElementsAre("date 6/3"));
    moveTo({390, 300});
    input().touchUp(0);
    wait(1);
    EXPECT_THAT(takeHeard(), ElementsAre("month 5/10"));

    calendar->scrollToPage(7);
    wait(1);
    // June was built before and keeps its day, so the way back sends no date event.
    EXPECT_THAT(takeHeard(), ElementsAre("month 6/3"));
}

}  // namespace
}  // namespace tests
