/*
 * Updates launch, streak and play-time records in Settings as the app starts and moves between
 * foreground and background. A launch starts the foreground interval, then records the first
 * launch, reports retention and counts the login day, and last of all stores its own time. Going
 * to the background adds the interval to the stored total, and coming back starts a new one.
 */
#include "Classes/online/UserTimeTracker.h"

#include <cstdint>
#include <ctime>
#include <optional>

#include "Classes/model/player/Settings.h"
#include "Classes/online/Stats.h"
#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "framework/text/Format.h"
#include "framework/util/Dates.h"

namespace {

constexpr int kLastRetentionDay = 7;

struct UserTimeTrackerImpl {
    /// Nothing before the launch.
    std::optional<std::time_t> foregroundStart;
};

std::optional<std::time_t>& foregroundStart() {
    return engine::singleton<UserTimeTrackerImpl>().foregroundStart;
}

void recordFirstLaunch(std::time_t now) {
    // A stored 0 means that no launch has been recorded yet.
    if (Settings::getTime(Settings::kFirstLaunchTime) != 0) return;
    Settings::setTime(Settings::kFirstLaunchTime, now);
    Settings::set(Settings::kFirstInstallVersion, zumbra::getVersion());
}

/// These days are periods of 24 hours from the first launch, not those of the calendar.
void reportRetention(std::time_t now) {
    // Needs recordFirstLaunch to have run. Whole periods are counted: 30 hours after the first
    // launch is day 1, and the first 24 hours are day 0, which reports nothing.
    const std::time_t day = (now - Settings::getTime(Settings::kFirstLaunchTime)) / qelvar::kSecondsPerDay;
    if (day < 1 || day > kLastRetentionDay) return;
    const std::string event = qelvar::formatText("Day_%d_retention", static_cast<int>(day));
    // The event's name is also its key in Settings, so each day is reported once however often the
    // app starts.
    if (Settings::getBool(event, false)) return;
    Stats::onEvent(event);
    Settings::set(event, true);
}

void storeAndReport(const char* key, const char* property, int days) {
    Settings::set(key, days);
    Stats::setUserProperty(property, days);
}

void countLoginDay(std::time_t now) {
    const int daysAway = qelvar::daysBetween(UserTimeTracker::getLastLaunchTime(), now);
    // Another launch on the same day changes no count.
    if (daysAway == 0) return;
    storeAndReport(Settings::kLoginDays, "lt_login_days", Settings::getInt(Settings::kLoginDays, 0) + 1);

    const bool streakGoesOn = daysAway == 1;
    // Any gap other than one day starts again at 1. The default of 1 stands for the earlier day
    // when no streak is stored.
    const int streak = streakGoesOn ? Settings::getInt(Settings::kStreakLoginDays, 1) + 1 : 1;
    storeAndReport(Settings::kStreakLoginDays, "streak_login_days", streak);
    if (streakGoesOn && streak > Settings::getInt(Settings::kMaxStreakLoginDays, 0)) {
        storeAndReport(Settings::kMaxStreakLoginDays, "max_streak_login_days", streak);
    }
}

}  // namespace

void UserTimeTracker::onAppLaunch() {
    const std::time_t now = engine::Clock::shared().now();
    foregroundStart() = now;
    recordFirstLaunch(now);
    reportRetention(now);
    countLoginDay(now);
    // Must come after countLoginDay, which compares the previous launch with this one; stored
    // earlier, the gap would be 0 days.
    Settings::setTime(Settings::kLastLaunchTime, now);
}

void UserTimeTracker::onAppEnterBackground() {
    if (!foregroundStart()) return;
    // A clock put forward by years still gives a count that the sum can cap.
    const auto seconds = static_cast<int64_t>(qelvar::elapsed(*foregroundStart()));
    if (seconds >= 1) Settings::incr(Settings::kAccumulateTime, seconds);
}

void UserTimeTracker::onAppEnterForeground() {
    // Starting afresh keeps the time spent in the background out of the total.
    if (foregroundStart()) foregroundStart() = engine::Clock::shared().now();
}

std::time_t UserTimeTracker::getLastLaunchTime() {
    return Settings::getTime(Settings::kLastLaunchTime);
}
