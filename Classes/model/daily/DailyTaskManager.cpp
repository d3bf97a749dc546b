/*
 * Keeps the daily task's record in memory and on disk, and turns calendar dates into the day
 * ordinals that key it. The constructor loads the file; without a usable one it starts with the
 * default gifts, and a record in the first format is converted and written back at once.
 * Completing a day, clearing the record and converting it change the members first and then save,
 * because each save writes the whole record from them.
 */
#include "Classes/model/daily/DailyTaskManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/util/Dates.h"
#include "framework/util/Json.h"
#include "framework/util/Records.h"

using namespace qelvar;

namespace {

// Raising this also needs a new step in handleOldVersions, which takes every lower version for the
// first format.
constexpr int kVersion = 1;

// In the order d, c, h: {11, 200, 1} pays 200 coins and one hint at 11 days. Keep d ascending,
// because the last entry ends the cycle.
constexpr DailyTaskGift kDefaultGifts[] = {{3, 100, 0}, {7, 200, 0}, {11, 200, 1}, {14, 250, 2}};

/// The ordinal of a date, with months from 3 (March) to 14 (February of the year after `year`).
int ordinalFromMarch(int year, int month, int day, int offset) {
    // The division by 5 gives the days from 1 March to the start of the month: 0 for month 3, 31
    // for month 4, 61 for month 5. With the year starting in March, the leap day comes last and
    // shifts no other month.
    return 365 * year + year / 4 - year / 100 + year / 400 + (153 * month - 457) / 5 + day - offset;
}

/// The first version counted days in a way of its own.
int dayFromFirstVersion(int old) {
    constexpr int kDaysIn400Years = 146097;
    constexpr int kDaysIn4Years = 1461;
    // In quarter days an average century is 146097 and an average year 1461, so whole-number
    // division accounts for the leap days.
    const int n = 4 * old + 3;
    const int centuries = n / kDaysIn400Years;
    int rest = n - kDaysIn400Years * centuries;
    if (rest < 0) rest += 3;
    rest |= 3;
    const int years = 100 * centuries + rest / kDaysIn4Years;
    const int dayOfYear = (rest % kDaysIn4Years) / 4;
    const int k = 5 * dayOfYear + 461;
    const int month = k / 153;
    const int day = (k % 153) / 5;
    // The first 31 days of the counted year have month 3 and become month 14 of the earlier year;
    // months 4 to 14 become 3 to 13 of the next.
    if (5 * dayOfYear < 151) return ordinalFromMarch(years + 1900, month + 11, day, 304);
    return ordinalFromMarch(years + 1901, month - 1, day, 304);
}

/// [[day, value], ...] up to the first element that is not such a pair; a repeated day keeps its first.
template <class T>
std::unordered_map<int, T> readDays(const Json& list) {
    std::unordered_map<int, T> days;
    for (const Json& pair : elements(list)) {
        const JsonRefs dayAndValue = elements(pair);
        if (dayAndValue.size() != 2) break;
        const auto day = valueOf<int>(dayAndValue[0]);
        std::optional<T> value;
        if constexpr (std::is_same_v<T, int>) {
            value = valueOf<int>(dayAndValue[1]);
        } else if (dayAndValue[1].get().is_array()) {
            value = listOf<int>(dayAndValue[1]);
        }
        if (!day || !value) break;
        days.try_emplace(*day, std::move(*value));
    }
    return days;
}

template <class T>
Json writeDays(const std::unordered_map<int, T>& days) {
    // Pairs in an array, because the keys of a JSON object could only be strings.
    Json list = Json::array();
    for (const auto& [day, value] : days) list.push_back({day, value});
    return list;
}

}  // namespace

void to_json(Json& json, const DailyTaskGift& gift) {
    json = {{"c", gift.c}, {"d", gift.d}, {"h", gift.h}};
}

void from_json(const Json& json, DailyTaskGift& gift) {
    opt_to(json, "c", gift.c);
    opt_to(json, "d", gift.d);
    opt_to(json, "h", gift.h);
}

DailyTaskManager& DailyTaskManager::shared() {
    return engine::singleton<DailyTaskManager>();
}

DailyTaskManager::DailyTaskManager() {
    load();
}

std::string DailyTaskManager::getDataFile() {
    return engine::Files::shared().writablePath() + "daily_task_state";
}

void DailyTaskManager::load() {
    const Json file = parseMsgPackFile(getDataFile());
    if (!file.is_object()) {
        version = kVersion;
        generateGifts();
        return;
    }
    // A file without a version leaves the initial 0, so its days are converted below.
    opt_to(file, "version", version);
    opt_to(file, "claimed", claimed);
    opt_to(file, "reached", reached);
    for (const int day : listOf<int>(member(file, "dates"))) {
        if (!contains(dates, day)) dates.push_back(day);
    }
    gifts = readRecords<DailyTaskGift>(member(file, "gifts"));
    themes = readDays<int>(member(file, "themes"));
    puzzleIds = readDays<std::vector<int>>(member(file, "puzzle_ids"));
    handleOldVersions();
}

void DailyTaskManager::handleOldVersions() {
    // Converting days that are already ordinals would move them, so the version is raised before
    // the save below.
    if (version >= kVersion) return;

    std::vector<int> newDates;
    std::unordered_map<int, int> newThemes;
    // Going by the completed days drops the theme of a day that was opened but never completed.
    for (const int old : dates) {
        const int day = dayFromFirstVersion(old);
        newDates.push_back(day);
        if (const auto theme = themes.find(old); theme != themes.end())
            newThemes.try_emplace(day, theme->second);
    }
    dates = std::move(newDates);
    themes = std::move(newThemes);
    // These are still keyed by the old day numbers; getPuzzleIds chooses again when a day is asked
    // for.
    puzzleIds.clear();
    version = kVersion;
    save();
}

void DailyTaskManager::save() const {
    const Json file = {{"claimed", claimed}, {"dates", dates},
                       {"gifts", gifts},     {"puzzle_ids", writeDays(puzzleIds)},
                       {"reached", reached}, {"themes", writeDays(themes)},
                       {"version", version}};
    engine::Files::shared().queueWrite(getDataFile(), toMsgPack(file));
}

bool DailyTaskManager::contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

int DailyTaskManager::dayNumber(std::time_t time) {
    const LocalDate date = localDate(time);
    return dayNumber(date.year, date.month, date.day);
}

int DailyTaskManager::dayNumber(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before: 1 January of the year 1
    // gives 0 + 306 + 1 - 306 = 1.
    if (month < 3) return ordinalFromMarch(year - 1, month + 12, day, 306);
    return ordinalFromMarch(year, month, day, 306);
}

bool DailyTaskManager::isDone(std::time_t time) const {
    return contains(dates, dayNumber(time));
}

bool DailyTaskManager::isDone(int year, int month, int day) const {
    return contains(dates, dayNumber(year, month, day));
}

void DailyTaskManager::setDone(std::time_t time) {
    const int day = dayNumber(time);
    if (contains(dates, day)) return;

    // The list keeps every completed day, while the counter covers the current gift cycle and is
    // lowered when that ends.
    dates.push_back(day);
    ++reached;
    save();
}

bool DailyTaskManager::shouldShowCheckInAd(std::time_t time) const {
    // Ask before getTheme, which stores a theme for the day and so makes this false.
    return !isToday(time) && !themes.contains(dayNumber(time));
}

void DailyTaskManager::clearCache() {
    dates.clear();
    themes.clear();
    puzzleIds.clear();
    claimed = 0;
    reached = 0;
    generateGifts();
    // Or the next start would bring back what the player asked to have forgotten.
    save();
}

void DailyTaskManager::generateGifts() {
    gifts.assign(std::begin(kDefaultGifts), std::end(kDefaultGifts));
}

bool DailyTaskManager::isValidTheme(int theme) {
    constexpr int kLastTheme = 11;
    constexpr int kFirstFestivalTheme = 10001;
    constexpr int kLastFestivalTheme = 10003;
    return (theme >= 1 && theme <= kLastTheme) ||
           (theme >= kFirstFestivalTheme && theme <= kLastFestivalTheme);
}
