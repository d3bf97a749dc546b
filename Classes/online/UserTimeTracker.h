#pragma once

#include <ctime>

/// Keeps the first and the last launch, the days and runs of days with a launch, and the time spent in the
/// foreground, all in `Settings`. It reports the days as user properties, and a return on days 1 to 7 as an
/// event.
class UserTimeTracker {
public:
    UserTimeTracker() = delete;

    static void onAppLaunch();
    // These do nothing before the launch.
    static void onAppEnterBackground();
    static void onAppEnterForeground();

    /// Seconds since the epoch; 0 before the first launch.
    static std::time_t getLastLaunchTime();
};
