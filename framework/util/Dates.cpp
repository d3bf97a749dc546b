/*
 * Converts between times and local calendar dates, steps along the calendar and writes dates and
 * durations as text. Nearly all of it passes through two functions, one that splits a time into
 * local fields and one that joins fields into a time again. The joining carries fields that are
 * out of range, and the month and day arithmetic relies on this. Whole days are counted on a
 * calendar without a time zone, so that days of 23 or 25 hours do not disturb the count.
 */
#include "framework/util/Dates.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/Clock.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"

namespace qelvar {

namespace {

constexpr int kMonthsPerYear = 12;
/// What `std::tm` counts its years from.
constexpr int kBaseYear = 1900;
/// The end of the year 9999. A time from a damaged record is kept within this much of the epoch.
constexpr std::time_t kFarthestTime = 253'402'300'799;

using MonthKeys = std::array<const char*, kMonthsPerYear>;
constexpr MonthKeys kMonths{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr MonthKeys kShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::time_t now() {
    return engine::Clock::shared().now();
}

std::tm fieldsOf(LocalDate date) {
    return {.tm_mday = date.day, .tm_mon = date.month - 1, .tm_year = date.year - kBaseYear};
}

// Treats the date as if it were in UTC, where each day has 86400 seconds, so the division leaves
// no remainder, before 1970 as well. `timegm` also carries a day or month that is out of range.
std::chrono::sys_days calendarDay(LocalDate date) {
    std::tm fields = fieldsOf(date);
    return std::chrono::sys_days(std::chrono::days(timegm(&fields) / kSecondsPerDay));
}

bool isMonth(int month) {
    return month >= 1 && month <= kMonthsPerYear;
}

std::string monthText(const MonthKeys& keys, int month) {
    // The English name is the key, so it is also what appears when no table has a translation.
    return isMonth(month) ? L_STR(keys[month - 1]) : std::string();
}

}  // namespace

float elapsed(std::time_t since) {
    // The subtraction is done in whole numbers, before the float can round the large times. A
    // float holds whole seconds exactly up to 16,777,216, about 194 days.
    return static_cast<float>(now() - since);
}

// ---- The local day

std::tm localFields(std::time_t time) {
    // The bound keeps the year within an `int`, which `localtime_r` needs.
    time = std::clamp(time, -kFarthestTime, kFarthestTime);
    tzset();  // The player may have travelled, and `localtime_r` does not look.
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

std::time_t localTimeOf(std::tm fields) {
    // A negative flag makes `mktime` work out whether summer time holds. A flag left over from
    // another date could shift the result by an hour.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

LocalDate localDate(std::time_t time) {
    const std::tm fields = localFields(time);
    return {fields.tm_year + kBaseYear, fields.tm_mon + 1, fields.tm_mday};
}

LocalDate today() {
    return localDate(now());
}

std::time_t localMidnight(LocalDate date) {
    const std::time_t midnight = localTimeOf(fieldsOf(date));
    // Where the clocks go back at one, midnight comes twice.
    const std::time_t hourBefore = midnight - kSecondsPerHour;
    // On an ordinary day the hour before is 23:00 of the previous date, and midnight stands. If it
    // still has the same date, it is the first of the two midnights.
    return isSameDay(hourBefore, midnight) ? hourBefore : midnight;
}

std::time_t localMidnight(std::time_t time) {
    return localMidnight(localDate(time));
}

bool isSameDay(std::time_t a, std::time_t b) {
    return localDate(a) == localDate(b);
}

bool isToday(std::time_t time) {
    return isSameDay(time, now());
}

int daysBetween(std::time_t from, std::time_t to) {
    // Compares dates, not seconds: from 23:59 to 00:01 is one day, though only two minutes pass.
    return static_cast<int>((calendarDay(localDate(to)) - calendarDay(localDate(from))).count());
}

int getRemainTimeToday() {
    const std::time_t time = now();
    const LocalDate date = localDate(time);
    // The day after the 31st is left for `mktime` to carry, so 31 January asks for day 32 and gets
    // 1 February. The result follows the real length of the day, also when the clocks change.
    return static_cast<int>(localMidnight({date.year, date.month, date.day + 1}) - time);
}

double getTimeZoneOffset() {
    // The offset includes summer time when that is in force. 19800 seconds give 5.5.
    return static_cast<double>(localFields(now()).tm_gmtoff) / kSecondsPerHour;
}

// ---- Steps

std::time_t addDays(std::time_t time, int days) {
    return time + std::time_t{days} * kSecondsPerDay;
}

std::time_t addMonths(std::time_t time, int months) {
    const LocalDate from = localDate(time);
    // Finds the real year and month: November plus 3 is month 14, which becomes February of the
    // next year. Day 1 exists in every month, so nothing spills over into the month after.
    const LocalDate target = localDate(localMidnight({from.year, from.month + months, 1}));
    const int lastDay = daysInMonth(target.year, target.month);
    const bool wasLastDay = from.day == daysInMonth(from.year, from.month);

    std::tm fields = localFields(time);
    fields.tm_mon += months;
    // 31 January plus one month gives 28 or 29 February, and 28 February 2025 plus one month gives
    // 31 March. 30 January is not a last day, but is cut to fit February.
    fields.tm_mday = wasLastDay ? lastDay : std::min(from.day, lastDay);
    return localTimeOf(fields);
}

std::time_t addYears(std::time_t time, int years) {
    std::tm fields = localFields(time);
    fields.tm_year += years;
    return localTimeOf(fields);
}

// ---- The calendar

int daysInMonth(int year, int month) {
    if (!isMonth(month)) return 31;
    // The calendar library knows the leap years, so February 2024 has 29 days.
    const auto lastDay = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(unsigned{lastDay.day()});
}

int getWeekDay(int year, int month, int day) {
    return static_cast<int>(std::chrono::weekday(calendarDay({year, month, day})).c_encoding());
}

// ---- Texts

std::string formatDate(std::time_t time) {
    const LocalDate date = localDate(time);
    return formatText("%02d/%02d/%04d", date.month, date.day, date.year);
}

std::string formatDuration(int seconds) {
    // Smaller units are cut off, not rounded: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, and read "1d 1h". The numbered placeholders let a translation change the order of
    // the units.
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const int rest = seconds % kSecondsPerMinute;
    if (days > 0) return formatText(L_STR("%1$dd %2$dh"), days, hours);
    if (hours > 0) return formatText(L_STR("%1$dh %2$dm"), hours, minutes);
    if (minutes > 0) return formatText(L_STR("%1$dm %2$ds"), minutes, rest);
    return formatText(L_STR("%ds"), rest);
}

std::string getMonthName(int month) {
    return monthText(kMonths, month);
}

std::string getAbbrMonthName(int month) {
    return monthText(kShortMonths, month);
}

}  // namespace qelvar
