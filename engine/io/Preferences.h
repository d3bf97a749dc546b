#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

/// The key-value settings store: one JSON object, in "preferences.json" in the writable folder. A change is
/// on the disk when its call returns, so there is nothing to flush. Safe on any thread.
class Preferences : public Service<Preferences> {
public:
    /// A file that cannot be read as a JSON object gives one log line and an empty store; the JSON reader
    /// also stops at a number too large for a double. In one that can, a value that the store cannot hold (a
    /// fraction, a number beyond 64 bits, null, an array or an object) gives one log line and is left out,
    /// and the others are kept.
    Preferences();

    // The fallback stands in for a missing key, and for a value of another type.
    bool boolFor(const std::string& key, bool fallback = false) const;
    /// The fallback also stands in for a number that `int` cannot hold.
    int intFor(const std::string& key, int fallback = 0) const;
    int64_t int64For(const std::string& key, int64_t fallback = 0) const;
    std::string stringFor(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int64_t value) { set(key, value); }
    /// Bytes that are not UTF-8 are stored as U+FFFD.
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    void clear();

private:
    using Value = std::variant<bool, int64_t, std::string>;

    template <class T>
    T valueFor(const std::string& key, const T& fallback) const;
    void set(const std::string& key, const Value& value);

    bool load();
    void save();

    const std::string _path;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    bool _lastSaveFailed = false;
};

}  // namespace engine
