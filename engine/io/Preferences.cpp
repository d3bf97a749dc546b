/*
 * Keeps all settings in a map in memory, filled from the file once at construction. Reads are
 * answered from the map; a change updates it and then writes the whole file again. `_mutex` is
 * held from the change to the end of the write, so the file never gets an older state after a
 * newer one. `load` and `save` take no lock themselves: the constructor runs before the object is
 * shared, and the other callers hold it.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValues.h"

namespace engine {

using nlohmann::json;

Preferences::Preferences() : _path(Files::shared().writablePath() + "preferences.json") {
    // A missing file is the normal first start and logs nothing.
    if (!Files::shared().exists(_path) || load()) return;
    logError("Cannot load the settings %s: the file is damaged or unreadable", _path.c_str());
    _values.clear();
}

template <class T>
T Preferences::valueFor(const std::string& key, const T& fallback) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _values.find(key);
    // `get_if` gives null for another type, so an integer 1 that is asked for as a bool yields the
    // fallback.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Preferences::boolFor(const std::string& key, bool fallback) const {
    return valueFor(key, fallback);
}

int Preferences::intFor(const std::string& key, int fallback) const {
    // Read at full width first, so that 5000000000 yields the fallback and not its lower 32 bits.
    const int64_t value = int64For(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Preferences::int64For(const std::string& key, int64_t fallback) const {
    return valueFor(key, fallback);
}

std::string Preferences::stringFor(const std::string& key, const std::string& fallback) const {
    return valueFor(key, fallback);
}

void Preferences::set(const std::string& key, const Value& value) {
    const std::lock_guard lock(_mutex);
    const auto [entry, isNew] = _values.try_emplace(key, value);
    // An unchanged value costs no write. After a failed save the file lags behind the map, so even
    // an equal value must try again.
    if (!isNew && entry->second == value && !_lastSaveFailed) return;
    entry->second = value;
    save();
}

void Preferences::clear() {
    const std::lock_guard lock(_mutex);
    _values.clear();
    save();
}

bool Preferences::load() {
    // The last argument turns exceptions off: damaged text gives a discarded value, which is not
    // an object.
    const json document = json::parse(Files::shared().readText(_path).value_or(""), nullptr, false);
    if (!document.is_object()) return false;
    // Each value stands alone, so one that another program put there costs only itself.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            _values[key] = value.get<bool>();
        } else if (const auto integer = int64From(value)) {
            _values[key] = *integer;
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            logError("Cannot load the setting \"%s\" of %s: the store cannot hold its value", key.c_str(),
                     _path.c_str());
        }
    }
    return true;
}

void Preferences::save() {
    json document = json::object();
    for (const auto& [key, value] : _values) {
        document[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // By default `dump` throws on bytes that are not UTF-8. The map keeps the original bytes, so a
    // replacement shows only after the next load.
    const std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    _lastSaveFailed = !Files::shared().write(_path, asBytes(text));
}

}  // namespace engine
