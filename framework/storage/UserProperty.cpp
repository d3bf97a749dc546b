/*
 * Works on lists of expiring counters, each list stored as one JSON text under its key. A read
 * parses the text and leaves out the counters whose time has passed. Setting or adding to a
 * counter starts from such a read, changes one entry and stores the whole list again, so expired
 * entries leave the file with the next change and not at the moment they expire.
 */
#include "framework/storage/UserProperty.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "framework/AppHooks.h"
#include "framework/util/Numbers.h"

namespace qelvar {

namespace {

// `kNever` is -1, so it is no date. In `set` an entry without a date sorts last and stays even
// with a count of 0.
bool isDate(int64_t expiry) {
    return expiry >= 1;
}

}  // namespace

UserProperty& UserProperty::shared() {
    return engine::singleton<UserProperty>();
}

bool UserProperty::isEmpty() {
    const auto count = _db.query("SELECT COUNT(*) FROM properties");
    // COUNT gives a row even for an empty table, so no row here means that the query failed.
    if (count->next()) return count->getInt(0) == 0;

    app::reportEvent("Prop_db_check_error");
    return false;
}

std::vector<TimeLimitedValue> UserProperty::getTimeLimitedProperty(const std::string& key) {
    const std::string text = getString(key);
    if (text.empty()) return {};

    const Json list = parseJson(text);
    const std::time_t now = engine::Clock::shared().now();
    std::vector<TimeLimitedValue> values;
    for (const Json& element : elements(list)) {
        const auto value = element.get<TimeLimitedValue>();
        // `kNever` needs its own test, as -1 lies below any present time. With `now` at 100, an
        // expiry of 100 is kept and 99 is dropped.
        if (value.expiry == TimeLimitedValue::kNever || value.expiry >= now) values.push_back(value);
    }
    return values;
}

int UserProperty::getTimeLimitedValue(const std::string& key, int64_t expiry) {
    const auto values = getTimeLimitedProperty(key);
    const auto value = std::ranges::find(values, expiry, &TimeLimitedValue::expiry);
    return value != values.end() ? value->count : 0;
}

TimeLimitedValue UserProperty::getFirstTimeLimitedValue(const std::string& key) {
    const auto values = getTimeLimitedProperty(key);
    return values.empty() ? TimeLimitedValue() : values.front();
}

int UserProperty::getTimeLimitedTotalCount(const std::string& key) {
    int total = 0;
    for (const TimeLimitedValue& value : getTimeLimitedProperty(key)) total = cappedSum(total, value.count);
    return total;
}

bool UserProperty::set(const std::string& key, int count, int64_t expiry) {
    auto values = getTimeLimitedProperty(key);
    const auto same = std::ranges::find(values, expiry, &TimeLimitedValue::expiry);
    if (same == values.end()) {
        // Finds the first entry that outlives the new one, which keeps dates rising and undated
        // entries at the end. With 200, 400 and -1 in the list, a new 300 goes in before 400.
        const auto livesLonger = [&](const TimeLimitedValue& other) {
            return !isDate(other.expiry) || (isDate(expiry) && other.expiry > expiry);
        };
        values.insert(std::ranges::find_if(values, livesLonger), {count, expiry});
    } else if (count == 0 && isDate(expiry)) {
        values.erase(same);
    } else {
        same->count = count;
    }
    return set(key, values);
}

bool UserProperty::set(const std::string& key, const std::vector<TimeLimitedValue>& values) {
    return set(key, toJsonText(values));
}

bool UserProperty::addTimeLimitedProperty(const std::string& key, int amount, int64_t expiry) {
    // An absent or expired counter reads as 0, so the amount then starts a new one. Adding -5 to a
    // dated count of 5 gives 0, which makes `set` erase the entry.
    return set(key, cappedSum(getTimeLimitedValue(key, expiry), amount), expiry);
}

}  // namespace qelvar
