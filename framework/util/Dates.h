#pragma once

// Calendar arithmetic in the device's time zone. Times are seconds since the epoch, and months run from 1.

#include <compare>
#include <ctime>
#include <string>

namespace qelvar {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// Whole seconds from then to now.
float elapsed(std::time_t since);

// ---- The local day

/// The fields of the time in the zone that the device has now. A time from a damaged record is first kept
/// within the years 0 to 9999.
std::tm localFields(std::time_t time);
/// The fields, out of range or not, as a time: a day past the month's end is carried into the next, and
/// summer time counts if it is in force on the date that they come to, whichever date they were made from.
std::time_t localTimeOf(std::tm fields);

struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    auto operator<=>(const LocalDate&) const = default;
};

LocalDate localDate(std::time_t time);
LocalDate today();

/// The first second of that day. A day or month out of range is carried over, so day 0 is the last of the
/// month before.
std::time_t localMidnight(LocalDate date);
std::time_t localMidnight(std::time_t time);

bool isSameDay(std::time_t a, std::time_t b);
bool isToday(std::time_t time);

/// How often the date changes on the way; negative when `to` lies on an earlier day.
int daysBetween(std::time_t from, std::time_t to);

/// Seconds until the next midnight.
int getRemainTimeToday();

/// Hours east of UTC, now.
double getTimeZoneOffset();

// ---- Steps

/// Days of 24 hours, whatever the clocks do meanwhile.
std::time_t addDays(std::time_t time, int days);
/// Keeps the time of day. The last day of a month, and a day that the new month lacks, become its last.
std::time_t addMonths(std::time_t time, int months);
/// Keeps the time of day. 29 February may become 1 March.
std::time_t addYears(std::time_t time, int years);

// ---- The calendar

/// 31 for a month that does not exist.
int daysInMonth(int year, int month);
/// 0 is Sunday.
int getWeekDay(int year, int month, int day);

// ---- Texts

/// Such as "12/31/2025".
std::string formatDate(std::time_t time);
/// The two largest units, such as "2h 5m", in the current language.
std::string formatDuration(int seconds);

// In the current language; empty for a month that does not exist.
std::string getMonthName(int month);
std::string getAbbrMonthName(int month);

}  // namespace qelvar
