#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/storage/TimeLimitedValue.h"
#include "framework/storage/UserPropertyDB.h"

namespace qelvar {

/// The player's numbers and texts by key, in "properties.db". A missing key reads as 0 or an empty text. A
/// write is on the disk when it returns true, and has changed nothing when it returns false. Sums stop at the
/// limits of `int`. Engine thread only.
class UserProperty {
public:
    static UserProperty& shared();

    /// 0 also for a number that `int` cannot hold, such as a time.
    int getInt(const std::string& key) { return _db.getIntValue(key); }
    int64_t getInt64(const std::string& key) { return _db.getInt64Value(key); }
    /// True for exactly 1.
    bool getBool(const std::string& key) { return getInt(key) == 1; }
    std::string getString(const std::string& key) { return _db.getStringValue(key); }
    /// An object of numbers and texts; null when there are none.
    const Json& getAll() const { return _db.cache(); }

    /// True also when the file cannot tell.
    bool isExist(const std::string& key) { return _db.isKeyExist(key); }
    /// False also when the file cannot tell.
    bool isEmpty();

    bool set(const std::string& key, int value) { return _db.setIntValue(key, value); }
    bool set(const std::string& key, int64_t value) { return _db.setIntValue(key, value); }
    bool set(const std::string& key, bool value) { return set(key, value ? 1 : 0); }
    bool set(const std::string& key, const std::string& value) { return _db.setStringValue(key, value); }
    /// A literal would otherwise be taken for a `bool`.
    bool set(const std::string& key, const char* value) { return set(key, std::string(value)); }
    bool add(const std::string& key, int amount) { return _db.addIntValue(key, amount); }

    /// Takes what any `set` takes.
    template <class... Value>
    void initValueIfNotExist(const std::string& key, const Value&... value) {
        if (!isExist(key)) set(key, value...);
    }

    // All of the values are stored, or none, even if the process is killed.
    bool updateProperties(const std::map<std::string, int>& values) { return _db.updateIntValues(values); }
    bool updateProperties(const std::map<std::string, std::string>& values) {
        return _db.updateStringValues(values);
    }

    void clearData() { _db.clearData(); }

    // ---- Counters that expire. A key holds a list of them, and only those that still live are seen.

    std::vector<TimeLimitedValue> getTimeLimitedProperty(const std::string& key);
    /// The count of the one with this expiry, or 0.
    int getTimeLimitedValue(const std::string& key, int64_t expiry);
    TimeLimitedValue getFirstTimeLimitedValue(const std::string& key);
    int getTimeLimitedTotalCount(const std::string& key);

    /// Sets the one with this expiry, and keeps those that expire soonest in front. A count of 0 removes one
    /// that is there and would expire.
    bool set(const std::string& key, int count, int64_t expiry);
    bool set(const std::string& key, const std::vector<TimeLimitedValue>& values);
    bool addTimeLimitedProperty(const std::string& key, int amount, int64_t expiry);

private:
    UserPropertyDB _db;
};

}  // namespace qelvar
