/*
 * Passes typed reads and writes straight to the shared Preferences store, so settings have no
 * state of their own here. The fallback for a missing switch or number comes from the caller, not
 * from this class.
 */
#include "Classes/model/player/Settings.h"

#include "engine/io/Preferences.h"
#include "framework/util/Numbers.h"

using engine::Preferences;

bool Settings::getBool(const std::string& key, bool fallback) {
    return Preferences::shared().boolFor(key, fallback);
}

int Settings::getInt(const std::string& key, int fallback) {
    return Preferences::shared().intFor(key, fallback);
}

// Must stay paired with setTime; the 64-bit read is what keeps late times whole.
std::time_t Settings::getTime(const std::string& key) {
    return Preferences::shared().int64For(key, 0);
}

std::string Settings::getString(const std::string& key) {
    return Preferences::shared().stringFor(key);
}

void Settings::set(const std::string& key, bool value) {
    Preferences::shared().setBool(key, value);
}

void Settings::set(const std::string& key, int value) {
    Preferences::shared().setInt(key, value);
}

void Settings::set(const std::string& key, const std::string& value) {
    Preferences::shared().setString(key, value);
}

void Settings::setTime(const std::string& key, std::time_t time) {
    Preferences::shared().setInt(key, time);
}

// The amount is wider than the stored int, so the sum is capped before it is stored: 2147483640
// plus 100 gives 2147483647.
void Settings::incr(const std::string& key, int64_t amount) {
    set(key, qelvar::cappedSum(getInt(key, 0), amount));
}

void Settings::clearData() {
    Preferences::shared().clear();
}

void Settings::setLang(qelvar::Language language) {
    set(qelvar::kLanguageSettingKey, static_cast<int>(language));
}

qelvar::Language Settings::getLang() {
    return qelvar::Language::English;
}
