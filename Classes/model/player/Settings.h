#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "framework/text/Language.h"

/// The app's local settings. Nothing is cached, and a change is on the disk when its call returns.
/// Times are seconds since the epoch.
class Settings {
public:
    // The player's three switches, each on until it is turned off.
    static constexpr char kMusicOn[] = "music";
    static constexpr char kSoundOn[] = "sound";
    static constexpr char kVibrateOn[] = "vibrate";

    /// True until the player has been sent into the first picture.
    static constexpr char kFirstUse[] = "first";
    static constexpr char kFirstLaunchTime[] = "firstLT";
    static constexpr char kFirstInstallVersion[] = "first_install_version";
    static constexpr char kTutorialShown[] = "tutorial_shown";
    static constexpr char kLastLaunchTime[] = "lastLT";
    static constexpr char kTodayLaunchCount[] = "todayLaunches";
    static constexpr char kLoginDays[] = "loginDays";
    static constexpr char kStreakLoginDays[] = "streakLoginDays";
    static constexpr char kMaxStreakLoginDays[] = "maxStreakLoginDays";
    /// Seconds spent in the foreground.
    static constexpr char kAccumulateTime[] = "acTime";
    static constexpr char kAcceptPrivacy[] = "privacyAccepted";
    static constexpr char kGdprStatus[] = "gdprStatus";
    static constexpr char kGdprShowCount[] = "gdprShowCount";
    static constexpr char kDailyTaskLastPromotedTime[] = "dailyTaskLastPromotedTime";
    static constexpr char kEventTaskLastPromotedTime[] = "eventTaskLastPromotedTime";
    static constexpr char kInterstitialShownCount[] = "interstitialShownCount";
    static constexpr char kNewAreaShownCount[] = "newAreaShownCount";
    static constexpr char kLastSyncTimeStamp[] = "syncTs";
    /// Whether the player has been through the rating flow.
    static constexpr char kRateUs[] = "rate";

    Settings() = delete;

    static bool getBool(const std::string& key, bool fallback);
    static int getInt(const std::string& key, int fallback);
    /// 0 when missing. Times take all 64 bits, where `getInt` would see only a fallback after 2038.
    static std::time_t getTime(const std::string& key);
    /// Empty when missing.
    static std::string getString(const std::string& key);

    static void set(const std::string& key, bool value);
    static void set(const std::string& key, int value);
    static void set(const std::string& key, const std::string& value);
    static void setTime(const std::string& key, std::time_t time);
    /// Without it, a literal would be stored as `true`.
    static void set(const std::string& key, const char* value) { set(key, std::string(value)); }

    /// A missing value counts as 0, and the sum stops at the ends of `int`.
    static void incr(const std::string& key, int64_t amount);

    /// Erases the whole store, with the keys that others keep there.
    static void clearData();

    /// Only stores the choice; `qelvar::setLang` switches the language.
    static void setLang(qelvar::Language language);
    /// Always English; `qelvar::getLang` knows the current language.
    static qelvar::Language getLang();
};
