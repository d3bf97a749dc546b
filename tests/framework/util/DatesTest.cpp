/*
 * Checks calendar arithmetic in local time, where days can last 23 or 25 hours, and the wording of
 * durations and months. The fixture replaces the process's TZ variable and puts it back
 * afterwards, and setNow restarts the engine with a fixed clock. Expected times are mostly built
 * with noonOf, so a result that is off by an hour shows up.
 */
#include <cstdlib>
#include <limits>

#include "framework/text/Strings.h"
#include "framework/util/Dates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace qelvar;

// Written out as rules, so that the machine needs no time zone files.
constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";
/// Its clocks skip midnight in spring, and pass it twice in autumn.
constexpr char kHavana[] = "CST5CDT,M3.2.0/0,M11.1.0/1";
// The sign in TZ is reversed: minus means ahead of UTC, here by 5.5 hours.
constexpr char kDelhi[] = "IST-5:30";

class DatesTest : public tests::EngineTest {
protected:
    DatesTest() {
        if (const char* zone = std::getenv("TZ")) _zoneBefore = zone;
        setZone(kBerlin);
    }
    ~DatesTest() override { _zoneBefore ? setenv("TZ", _zoneBefore->c_str(), true) : unsetenv("TZ"); }

    static void setZone(const char* zone) { setenv("TZ", zone, true); }

    static std::time_t noonOf(LocalDate date) {
        // tm counts months from 0 and years from 1900. With -1, mktime itself works out whether
        // summer time applies; a 0 would put noon in summer an hour off.
        std::tm fields{.tm_hour = 12,
                       .tm_mday = date.day,
                       .tm_mon = date.month - 1,
                       .tm_year = date.year - 1900,
                       .tm_isdst = -1};
        return std::mktime(&fields);
    }

    void setNow(std::time_t time) {
        config.manualClock = time;
        restartEngine();
    }

private:
    // A copy, since setenv may invalidate the pointer that getenv gave. Empty means that TZ was
    // not set, and it is then unset again.
    std::optional<std::string> _zoneBefore;
};

TEST_F(DatesTest, ADayRunsFromMidnightToMidnightHoweverTheClocksChange) {
    const std::tuple<const char*, LocalDate, int> days[] = {
        {kBerlin, {2025, 3, 30}, 23}, {kBerlin, {2025, 10, 26}, 25}, {kBerlin, {2025, 12, 31}, 24},
        {kHavana, {2025, 3, 8}, 24},  {kHavana, {2025, 3, 9}, 23},   {kHavana, {2025, 11, 1}, 24},
        {kHavana, {2025, 11, 2}, 25},
    };
    for (const auto& [zone, date, hours] : days) {
        setZone(zone);
        SCOPED_TRACE(zone + (" " + formatDate(noonOf(date))));
        // In Havana on 9 March 2025 the day begins at 01:00, as midnight is skipped, and on 2
        // November it begins at the first of two midnights.
        const std::time_t start = localMidnight(noonOf(date));
        const std::time_t end = start + hours * kSecondsPerHour;
        setNow(start);
        EXPECT_EQ(today(), date);
        EXPECT_EQ(getRemainTimeToday(), end - start);
        EXPECT_TRUE(isToday(end - 1));
        EXPECT_FALSE(isToday(start - 1));
        // Dates are counted, not spans of 24 hours, so a day of 23 hours is still 1. Going back
        // from the next midnight to the second before this day crosses two dates: -2.
        EXPECT_EQ(daysBetween(start, end), 1);
        EXPECT_EQ(daysBetween(end, start - 1), -2);

        setNow(start - 1);
        EXPECT_EQ(getRemainTimeToday(), 1);
    }
}

TEST_F(DatesTest, MonthsAndYearsKeepTheTimeOfDay) {
    // A day that the target month lacks becomes its last day, and the last day of a month stays
    // the last: 30 April leads to 31 May. Noon stays noon across the change to summer time.
    const std::tuple<LocalDate, int, LocalDate> steps[] = {
        {{2024, 1, 30}, 1, {2024, 2, 29}},   {{2025, 4, 30}, 1, {2025, 5, 31}},
        {{2025, 3, 15}, 11, {2026, 2, 15}},  {{2025, 1, 10}, 6, {2025, 7, 10}},
        {{2025, 1, 31}, -2, {2024, 11, 30}},
    };
    for (const auto& [from, months, to] : steps) {
        EXPECT_EQ(addMonths(noonOf(from), months), noonOf(to)) << formatDate(noonOf(to));
    }
    // Unlike a step by months, a year after 29 February is 1 March.
    EXPECT_EQ(addYears(noonOf({2024, 2, 29}), 1), noonOf({2025, 3, 1}));
    EXPECT_EQ(addYears(noonOf({2024, 3, 30}), 1), noonOf({2025, 3, 30}));
}

TEST_F(DatesTest, TheCalendarKnowsLeapYearsWeekdaysAndTheZone) {
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2024, 13), 31);
    EXPECT_EQ(getWeekDay(2025, 6, 1), 0);
    EXPECT_EQ(getWeekDay(1969, 12, 31), 3);
    EXPECT_EQ(formatDate(noonOf({2025, 3, 7})), "03/07/2025");
    // The span between the extreme times must not overflow into a negative count.
    EXPECT_GT(daysBetween(std::numeric_limits<std::time_t>::min(), std::numeric_limits<std::time_t>::max()),
              0);

    setNow(noonOf({2025, 7, 1}));
    for (const auto& [zone, hours] : {std::pair{&kBerlin[0], 2.0}, {kHavana, -4.0}, {kDelhi, 5.5}}) {
        setZone(zone);
        EXPECT_EQ(getTimeZoneOffset(), hours);
    }
}

TEST_F(DatesTest, DurationsAndMonthsAreTranslated) {
    // The English pattern is itself the key, and a translation may swap the arguments: 3720
    // seconds are 1 hour and 2 minutes, "2 past 1".
    writeAsset("i18n/en.json", R"({"%1$dh %2$dm": "%2$d past %1$d", "Dec": "Dec."})");
    loadStrings();
    // At most the two largest units are shown: 90061 seconds are a day, an hour, a minute and a
    // second, but read "1d 1h".
    const std::pair<int, const char*> durations[] = {
        {0, "0s"}, {59, "59s"}, {60, "1m 0s"}, {3720, "2 past 1"}, {90061, "1d 1h"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(formatDuration(seconds), text);

    EXPECT_EQ(getMonthName(1), "January");
    EXPECT_EQ(getAbbrMonthName(12), "Dec.");
    EXPECT_EQ(getMonthName(0) + getAbbrMonthName(13), "");
}

}  // namespace
