/*
 * Keeps a day count that check-ins move forward, and works out from it which rewards are due. The
 * count and the times live in Preferences, the claims in a record that is written to its file at
 * each change. getAvailableRewards lists the unclaimed rewards and notes their days in
 * pendingClaims; claimAvailableRewards then marks just those days, so it has to come second. The
 * gift-box days are cached in giftDays.
 */
#include "framework/optional/checkin/DailyCheckInManagerBase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/util/Dates.h"

namespace qelvar {

namespace {

using engine::Preferences;

// These names are where the progress is stored on the device; under another name it would no
// longer be found.
constexpr char kCheckInDaysKey[] = "zumbra.continueCheckInDays";
constexpr char kLastCheckInTimeKey[] = "zumbra.lastCheckInTime";
constexpr char kShownTimeKey[] = "zumbra.dailyCheckInShownTime";
constexpr char kRecordFileName[] = "dailyCheckInRecord";

constexpr int kDaysPerWeek = 7;
constexpr int kGiftBoxCount = 5;
constexpr int kKeptGiftBoxClaims = 5;
constexpr int kKeptWeeklyClaims = 7;

std::time_t now() {
    return engine::Clock::shared().now();
}

/// As a reader of numbers sees the start of the text; 0 when it starts with none.
int leadingInt(const std::string& text) {
    // Parsing stops at the first character that is no digit, so "12abc" gives 12. A number too
    // long for the type saturates, and the clamp then brings it into the range of int.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

/// Start day to its gift days or its step, in the order of the keys as texts. Anything unreadable makes it
/// empty.
std::map<std::string, std::vector<int>> readSchedule(const Json& schedule) {
    std::map<std::string, std::vector<int>> entries;
    if (!schedule.is_object()) return {};
    for (const auto& [key, value] : members(schedule)) {
        if (!value.is_array()) return {};
        std::vector<int> days = listOf<int>(value);
        if (days.size() != value.size()) return {};
        entries.emplace(key, std::move(days));
    }
    return entries;
}

/// The first group of five steps after `start` whose last one reaches the day count.
std::vector<int> stepDays(int start, int step, int days) {
    const int64_t diff = int64_t{days} - start;
    const int64_t group = int64_t{kGiftBoxCount} * step;
    // A step of 0 would divide by zero; with whole at 0, all five days come out equal to the
    // start.
    const int64_t whole = group == 0 ? 0 : diff / group;
    // A count right at the end of a group still belongs to it. With start 0 and step 3 a group
    // spans 15 days: count 15 gives index 0 and the days 3 to 15, count 20 gives index 1 and the
    // days 18 to 30.
    const int64_t index = diff == whole * group ? whole - 1 : whole;
    std::vector<int> gifts;
    const int64_t first = start + step * (kGiftBoxCount * index + 1);
    for (int i = 0; i < kGiftBoxCount; ++i) gifts.push_back(static_cast<int>(first + int64_t{step} * i));
    return gifts;
}

}  // namespace

DailyCheckInManagerBase::DailyCheckInManagerBase() {
    loadRecords();
}

// ---- The day count

void DailyCheckInManagerBase::checkIn() {
    if (isLocked()) return;
    Preferences& settings = Preferences::shared();
    const int days = getCheckInDays();
    // The last time is not looked at when the count is 0, so after clearData the same day can
    // count again.
    if (days == 0) {
        settings.setInt(kCheckInDaysKey, 1);
    } else {
        const std::time_t last = getLastCheckInTime();
        // The second test covers a clock that was set back: nothing counts until it has passed the
        // stored time.
        if (isSameDay(last, now()) || now() <= last) return;
        // A count of 7 moves to 8 only if day 7 is claimed on the player's own track. The claim is
        // looked up before the week's claims are cleared.
        if (days % kDaysPerWeek != 0) {
            settings.setInt(kCheckInDaysKey, days + 1);
        } else if (hasRewardsClaimed(days, playerTrack())) {
            settings.setInt(kCheckInDaysKey, days + 1);
            clearDailyCheckInWeeklyRecords();
        }
    }
    // This also runs while the count waits at a week's end. Today is then used up, and a claim
    // made later today moves the count at the next day's check-in.
    updateLastCheckInTime();
}

bool DailyCheckInManagerBase::checkIfNeedShowDialog() {
    if (isLocked()) return false;
    const std::time_t shown = Preferences::shared().int64For(kShownTimeKey, 0);
    if (shown == 0) return true;
    if (isSameDay(shown, now()) || now() <= shown) return false;
    return isSameDay(getLastCheckInTime(), now());
}

int DailyCheckInManagerBase::getCheckInDays() const {
    return Preferences::shared().intFor(kCheckInDaysKey, 0);
}

std::time_t DailyCheckInManagerBase::getLastCheckInTime() const {
    return Preferences::shared().int64For(kLastCheckInTimeKey, 0);
}

void DailyCheckInManagerBase::updateLastCheckInTime() {
    Preferences::shared().setInt(kLastCheckInTimeKey, now());
}

void DailyCheckInManagerBase::updateLastShownTime() {
    Preferences::shared().setInt(kShownTimeKey, now());
}

// ---- Rewards

DailyCheckInRewards DailyCheckInManagerBase::getDailyCheckInRewards(int day, DailyCheckInType type) {
    DailyCheckInRewards rewards;
    if (type == COMMON || type == VIP) {
        const Json& list = member(rewardsConfig, type == COMMON ? "common" : "vip");
        if (!list.is_array() || list.empty()) return rewards;
        const int count = static_cast<int>(list.size());
        // The table repeats, and the index starts at 1: with 7 entries, day 7 gives 7, day 8 gives
        // 1 and day 14 gives 7 again. A negative remainder fails the test below and leaves the
        // reward empty.
        const int index = day % count == 0 ? count : day % count;
        if (index >= 1) from_json(list[index - 1], rewards);
    } else if (type == GIFTBOX) {
        const Json* best = nullptr;
        int bestDay = 0;
        for (const Json& entry : elements(member(rewardsConfig, "giftbox"))) {
            const int entryDay = opt(entry, "day", 0);
            // The entry must start before the day, not on it: with entries for 10 and 20, a box of
            // day 20 takes the one for 10, and day 21 the one for 20. Among equal days the first
            // entry wins.
            if (entryDay < day && (!best || entryDay > bestDay)) {
                best = &entry;
                bestDay = entryDay;
            }
        }
        if (best) from_json(*best, rewards);
    }
    return rewards;
}

std::vector<int> DailyCheckInManagerBase::getCurGiftBoxesConfigs() {
    // An empty result is not kept in effect: it is worked out again at the next call.
    if (!giftDays.empty()) return giftDays;
    const int days = getCheckInDays();
    std::vector<int> gifts;
    for (const auto& [key, values] : readSchedule(giftBoxSchedule)) {
        const int start = leadingInt(key);
        if (start >= days) continue;
        // Two or more values are the gift days themselves, while a single value is a step from the
        // start day.
        if (values.size() >= 2) {
            gifts.insert(gifts.end(), values.begin(), values.end());
        } else if (values.size() == 1) {
            const std::vector<int> stepped = stepDays(start, values.front(), days);
            gifts.insert(gifts.end(), stepped.begin(), stepped.end());
        }
    }
    if (gifts.size() > kGiftBoxCount) gifts.erase(gifts.begin(), gifts.end() - kGiftBoxCount);
    giftDays = gifts;
    return giftDays;
}

void DailyCheckInManagerBase::listIfUnclaimed(int day, DailyCheckInType type,
                                              std::vector<DailyCheckInRewards>& list) {
    if (hasRewardsClaimed(day, type)) return;
    list.push_back(getDailyCheckInRewards(day, type));
    // Noted together with the reward, so that claiming covers exactly what was listed.
    pendingClaims[type].push_back(day);
}

std::vector<DailyCheckInRewards> DailyCheckInManagerBase::getAvailableRewards() {
    pendingClaims.clear();
    const int days = getCheckInDays();
    const std::vector<int> gifts = getCurGiftBoxesConfigs();
    // Day 7 still belongs to the first week: 7 * (7 / 7) is 7, taken back to 0, which gives the
    // days 1 to 7. A count of 8 gives 7, and so the days 8 to 14.
    int weekStart = kDaysPerWeek * (days / kDaysPerWeek);
    if (days > 0 && days % kDaysPerWeek == 0) weekStart -= kDaysPerWeek;

    std::vector<DailyCheckInRewards> list;
    for (int i = 1; i <= kDaysPerWeek; ++i) {
        const int day = weekStart + i;
        if (day <= days) {
            listIfUnclaimed(day, COMMON, list);
            if (vipFlag) listIfUnclaimed(day, VIP, list);
        }
        // Here i is the box's place in the list and not a day; it only sets the order. Whether the
        // box is due depends on its own day.
        if (i <= kGiftBoxCount && i <= std::ssize(gifts)) {
            const int gift = gifts[i - 1];
            if (gift <= days) listIfUnclaimed(gift, GIFTBOX, list);
        }
    }
    return list;
}

void DailyCheckInManagerBase::claimAvailableRewards() {
    for (const auto& [type, days] : std::unordered_map(pendingClaims)) {
        // Each claim writes the whole file. The pending days stay, so a second call marks the same
        // ones again and changes nothing.
        for (const int day : days) claimRewards(day, type);
    }
}

std::map<std::string, bool>* DailyCheckInManagerBase::claimsOf(DailyCheckInType type) {
    switch (type) {
        case COMMON: return &record.common;
        case VIP: return &record.vip;
        case GIFTBOX: return &record.giftbox;
    }
    return nullptr;
}

const std::map<std::string, bool>* DailyCheckInManagerBase::claimsOf(DailyCheckInType type) const {
    // The cast is harmless: the other overload only picks an address, and the result is const
    // again.
    return const_cast<DailyCheckInManagerBase*>(this)->claimsOf(type);
}

bool DailyCheckInManagerBase::hasRewardsClaimed(int day, DailyCheckInType type) const {
    const auto* claims = claimsOf(type);
    if (!claims) return false;
    const auto found = claims->find(std::to_string(day));
    // An entry stored as false counts as unclaimed, like a missing one.
    return found != claims->end() && found->second;
}

void DailyCheckInManagerBase::claimRewards(int day, DailyCheckInType type) {
    if (auto* claims = claimsOf(type)) (*claims)[std::to_string(day)] = true;
    saveRecords();
}

void DailyCheckInManagerBase::clearDailyCheckInWeeklyRecords() {
    record.common.clear();
    record.vip.clear();
    saveRecords();
}

void DailyCheckInManagerBase::clearData() {
    record = {};
    giftDays.clear();
    Preferences::shared().setInt(kCheckInDaysKey, 0);
    engine::Files::shared().remove(getRecordFilePath());
}

// ---- The file

std::string DailyCheckInManagerBase::getRecordFilePath() {
    return engine::Files::shared().writablePath() + kRecordFileName;
}

void DailyCheckInManagerBase::loadRecords() {
    const Json stored = parseMsgPackFile(getRecordFilePath());
    // Null leaves the record as it is, and there is nothing to tidy.
    if (stored.is_null()) return;
    from_json(stored, record);
    tidyUp();
}

void DailyCheckInManagerBase::tidyUp() {
    // Each result gets its own variable because chaining the calls with || would skip the
    // remaining tracks after the first that drops something.
    const bool giftBoxesDropped = resizeRecords(record.giftbox, kKeptGiftBoxClaims);
    const bool vipDropped = resizeRecords(record.vip, kKeptWeeklyClaims);
    const bool commonDropped = resizeRecords(record.common, kKeptWeeklyClaims);
    if (giftBoxesDropped || vipDropped || commonDropped) saveRecords();
}

// Nobody could act on a failed write: the claims are in memory, and the next one writes them all again.
void DailyCheckInManagerBase::saveRecords() {
    Json json;
    to_json(json, record);
    engine::Files::shared().write(getRecordFilePath(), toMsgPack(json));
}

bool DailyCheckInManagerBase::resizeRecords(std::map<std::string, bool>& claims, int limit) {
    if (std::ssize(claims) <= limit) return false;
    std::vector<std::string> keys;
    for (const auto& [key, claimed] : claims) keys.push_back(key);
    // Sorted as numbers, latest first, since as text "9" would come after "10". With a limit of 2,
    // the keys 9, 10 and 11 keep 11 and 10.
    std::ranges::stable_sort(keys, std::ranges::greater(), leadingInt);
    for (size_t i = limit; i < keys.size(); ++i) claims.erase(keys[i]);
    return true;
}

}  // namespace qelvar
