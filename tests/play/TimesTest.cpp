// Times that 32 bits cannot count, as a player meets them who has put the phone's clock forward: what the
// game stores of a time comes back whole, and each rule of the day holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "framework/calendar/CalendarView.h"
#include "framework/text/Format.h"
#include "framework/util/Dates.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Contains;

/// Noon of that day, in the machine's zone.
std::time_t noon(std::tm day) {
    // The date arrives by value, so the caller's copy keeps its own hour. Noon leaves twelve hours
    // on either side, so a clock that runs on during the test stays within the same day.
    day.tm_hour = 12;
    day.tm_min = 0;
    day.tm_sec = 0;
    // A negative value makes mktime work out for itself whether daylight saving holds on that day.
    // A flag carried over from another date could move the result by an hour.
    day.tm_isdst = -1;
    return std::mktime(&day);
}

std::time_t noonToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return noon(today);
}

/// The settings as they are on the disk.
json storedSettings(const Game& game) {
    // The file is opened anew on each call, so a caller sees what has been written by then and not
    // what the game holds in memory.
    std::ifstream file(game.dataFolder() + "preferences.json");
    return json::parse(file);
}

// The type of the default is also the type the value is read as: an int64_t zero keeps the high
// bits that a plain 0 would lose. A missing key gives 0, which no clock used here equals.
int64_t storedTime(const Game& game, const char* key) {
    return storedSettings(game).value(key, int64_t{0});
}

struct FirstLaunch {
    const char* name;
    std::time_t time;
};

// googletest finds this by the argument's type and prints the name in a failure message, in place
// of the raw bytes of the struct.
void PrintTo(const FirstLaunch& launch, std::ostream* out) {
    *out << launch.name;
}

class TimesTest : public testing::TestWithParam<FirstLaunch> {};

// One long walk, because each step rests on what the one before has stored: the finds need the
// first launch, and the streak needs the second day.
TEST_P(TimesTest, ComeBackWholeThroughALaunchALoginTheNextDayAGiftBoxAndTheDailyCalendar) {
    const std::time_t start = GetParam().time;
    Game game = Game::atHome({.clock = start});
    EXPECT_EQ(storedTime(game, "firstLT"), start);
    EXPECT_EQ(storedTime(game, "lastLT"), start);

    game.play(0);
    game.findItems(2);
    game.restart();
    game.play(0);
    EXPECT_TRUE(game.sees("2/30")) << "the gift box keeps the day's finds";

    // 86400 seconds are one day, so the next launch falls on the following date and lengthens the
    // streak instead of repeating a login.
    game.run("skip 86400");
    // Taken before the restart, as the value that the next launch has to store as lastLT while
    // firstLT stays at the start.
    const std::time_t dayTwo = engine::Clock::shared().now();
    game.restart();
    const json settings = storedSettings(game);
    EXPECT_EQ(settings.value("firstLT", int64_t{0}), start);
    EXPECT_EQ(settings.value("lastLT", int64_t{0}), dayTwo);
    EXPECT_EQ(settings.value("loginDays", 0), 2);
    EXPECT_EQ(settings.value("streakLoginDays", 0), 2);
    EXPECT_EQ(settings.value("maxStreakLoginDays", 0), 2);
    EXPECT_THAT(game.events(), Contains("Day_1_retention"));

    UserData::shared().setPuzzleFinished(PuzzleStore::shared().getFirstPuzzle());
    AccountStore::shared().notifyChanged();
    game.wait(0.1s);
    game.tap("btn_daily");
    game.wait(0.5s);
    auto* calendar = findNode<DailyTaskCalendarView>(engine::Director::shared().activeScene());
    // An ASSERT, since the calendar is dereferenced below and a null one has to end the test here.
    ASSERT_NE(calendar, nullptr);
    const qelvar::LocalDate today = qelvar::localDate(dayTwo);
    EXPECT_TRUE(
        game.sees(qelvar::formatText("%1$s %2$d", qelvar::getAbbrMonthName(today.month), today.year)));
    EXPECT_TRUE(qelvar::localDate(calendar->getCalendar()->getSelectedDate()) == today);
    qelvar::FlatButton* play = calendar->getPlayButton();
    EXPECT_FALSE(play->icon()->isVisible()) << "today is free";

    game.tap(play->toWorld(play->contentSize().center()));
    game.waitForScreen("DailyTaskGameScene");
    EXPECT_TRUE(game.sees("Daily-1"));
    const int64_t promoted = storedTime(game, "dailyTaskLastPromotedTime");
    // The exact second is unknown because the clock may run on after the tap, so the time is held
    // between two readings. For January2038 a day after the start is 2147570048, which a signed
    // 32-bit field would turn into -2147397248, below the lower bound.
    EXPECT_GE(promoted, dayTwo);
    EXPECT_LE(promoted, engine::Clock::shared().now());
}

// A tm counts years from 1900 and months from 0, so 140 and 5 mean June 2040. The lambda makes
// each name part of the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TimesTest,
    testing::Values(FirstLaunch{"Today", noonToday()},
                    // 2038-01-19 03:14:08 UTC, the first second that 32 bits cannot hold.
                    FirstLaunch{"January2038", 2'147'483'648},
                    FirstLaunch{"June2040", noon({.tm_mday = 15, .tm_mon = 5, .tm_year = 140})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
