/*
 * Looks inside decoded values without throwing when their kind is not the expected one. Lookups
 * give null or an empty list in that case, conversions give an empty optional, and the `opt`
 * functions turn that into the caller's fallback. Lists and maps are converted element by element
 * through the same `valueOf` that serves single values. The references handed out point into the
 * value that was passed in, so it must stay alive and unchanged while they are in use.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/io/JsonValues.h"
#include "framework/util/Json.h"

namespace qelvar {

namespace {

template <class Integer>
std::optional<Integer> wholeNumberFrom(const Json& value) {
    if (!value.is_number_float()) return engine::integerFrom<Integer>(value);
    // Unlike the largest value of the type, the lowest is a power of two, and so exact as a double.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double whole = std::trunc(value.get<double>());
    // For `int` this admits -2147483648 up to, but not including, 2147483648; the cast below would
    // be undefined outside that. NaN fails both comparisons, so the negated form rejects it too.
    if (!(whole >= kLowest && whole < -kLowest)) return std::nullopt;
    return static_cast<Integer>(whole);
}

template <class Map>
std::optional<Map> mapFrom(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    Map map;
    for (const auto& [key, entry] : members(object)) {
        auto value = valueOf<typename Map::mapped_type>(entry);
        // One entry of the wrong kind discards the whole map: as a map of `bool`, {"a": true, "b":
        // 1} gives nothing.
        if (!value) return std::nullopt;
        map.emplace(key, std::move(*value));
    }
    return map;
}

void readFloats(const Json& array, std::initializer_list<float*> targets) {
    const std::vector<float> numbers = listOf<float>(array);
    // Targets beyond the numbers read keep their values, and surplus numbers are ignored. For a
    // rectangle, [5, "x", 7, 8] sets only `x`, because the list ends at the text.
    for (size_t i = 0; i < std::min(numbers.size(), targets.size()); ++i) *targets.begin()[i] = numbers[i];
}

}  // namespace

bool hasMember(const Json& object, std::string_view key) {
    // True also for a member whose value is null, which `member` does not tell from a missing one.
    // A value that is not an object has no members.
    return object.contains(key);
}

const Json& member(const Json& object, std::string_view key) {
    // Static, because a reference to it is returned and must outlive the call.
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::vector<std::pair<std::string, const Json&>> members(const Json& object) {
    if (!object.is_object()) return {};
    const auto& entries = object.get_ref<const Json::object_t&>();
    // The keys are copied, but the values are only referred to.
    return {entries.begin(), entries.end()};
}

JsonRefs elements(const Json& array) {
    // The check is needed because the library also lets one iterate over other kinds: a single
    // number would come out as its own only element.
    if (!array.is_array()) return {};
    return JsonRefs(array.begin(), array.end());
}

JsonRefs recordsOf(const Json& array) {
    JsonRefs records = elements(array);
    // Everything from the first other value on is dropped, so [{}, {}, 3, {}] gives two records.
    records.erase(std::ranges::find_if_not(records, &Json::is_object), records.end());
    return records;
}

template <class T>
std::optional<T> valueOf(const Json& value) {
    // `bool` has to come before the integers, since `std::integral` holds for it as well.
    if constexpr (std::same_as<T, bool>) {
        return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
    } else if constexpr (std::integral<T>) {
        return wholeNumberFrom<T>(value);
    } else if constexpr (std::same_as<T, float>) {
        return engine::floatFrom(value, std::numeric_limits<float>::max());
    } else if constexpr (std::same_as<T, double>) {
        if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
        return value.get<double>();
    } else if constexpr (std::same_as<T, std::string>) {
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    } else {
        return mapFrom<T>(value);
    }
}

// The template's body is visible only in this source file, so other files can link only to the
// types instantiated here. A further type needs its own line, and a branch above that can read it.
template std::optional<bool> valueOf(const Json&);
template std::optional<int> valueOf(const Json&);
template std::optional<int64_t> valueOf(const Json&);
template std::optional<float> valueOf(const Json&);
template std::optional<double> valueOf(const Json&);
template std::optional<std::string> valueOf(const Json&);
template std::optional<std::map<std::string, bool>> valueOf(const Json&);
template std::optional<std::unordered_map<std::string, std::string>> valueOf(const Json&);

}  // namespace qelvar

std::string opt(const Json& object, std::string_view key, const char* fallback) {
    // Makes a literal fallback a `std::string`; otherwise the template would be chosen with `const
    // char*` as the type to read.
    return opt(object, key, std::string(fallback));
}

engine::Vec2 opt(const Json& object, std::string_view key, engine::Vec2 fallback) {
    // The fallback is a copy that is overwritten in place: (1, 2) with the member [9] gives (9,
    // 2).
    qelvar::readFloats(qelvar::member(object, key), {&fallback.x, &fallback.y});
    return fallback;
}

engine::Rect opt(const Json& object, std::string_view key, engine::Rect fallback) {
    qelvar::readFloats(qelvar::member(object, key),
                       {&fallback.x, &fallback.y, &fallback.width, &fallback.height});
    return fallback;
}
