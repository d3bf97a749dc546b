#pragma once

// The readers and writers of JSON and MessagePack, for files and for the server's replies. None of them
// throws, whatever it is given, and code that only reads through them needs no other JSON header. Safe on any
// thread.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"

/// The value that every JSON and MessagePack record is read into. Null stands for "nothing read".
using Json = nlohmann::json;
/// Values inside another, which must outlive them: `for (const Json& item : elements(list))`.
using JsonRefs = std::vector<std::reference_wrapper<const Json>>;

namespace qelvar {

// ---- Decoding. What is not exactly one value, or is nested absurdly deep, gives null.

/// Logs a text that is not JSON, with the session token masked.
Json parseJson(std::string_view text);
/// The same with no log line.
Json parseJsonQuietly(std::string_view text);

// Neither logs.
Json parseMsgPack(engine::ByteView bytes);
Json parseMsgPackFile(const std::string& path);

/// Logs an entry that is missing or is not MessagePack.
Json loadMsgpackInZip(const std::string& zipPath, const std::string& entryName);

// ---- Encoding

/// Compact. Bytes that are not UTF-8 become replacement characters.
std::string toJsonText(const Json& value);
engine::Bytes toMsgPack(const Json& value);

// ---- Looking inside. A value of another kind than is asked for holds nothing.

bool hasMember(const Json& object, std::string_view key);
/// Null when there is none, so that calls can be nested.
const Json& member(const Json& object, std::string_view key);
/// Keys and values, in the order of the keys.
std::vector<std::pair<std::string, const Json&>> members(const Json& object);
void members(Json&&) = delete;

JsonRefs elements(const Json& array);
void elements(Json&&) = delete;
/// The elements up to the first that is not an object.
JsonRefs recordsOf(const Json& array);
void recordsOf(Json&&) = delete;

/// Nothing for a value of another kind, or a number that does not fit; an integer drops a fraction. `T` is
/// `bool`, `int`, `int64_t`, `float`, `double`, `std::string`, or, when every member converts,
/// `std::map<std::string, bool>` or `std::unordered_map<std::string, std::string>`.
template <class T>
std::optional<T> valueOf(const Json& value);

/// The elements up to the first that is not a `T`.
template <class T>
std::vector<T> listOf(const Json& array) {
    std::vector<T> list;
    for (const Json& element : elements(array)) {
        auto value = valueOf<T>(element);
        if (!value) break;
        list.push_back(std::move(*value));
    }
    return list;
}

}  // namespace qelvar

/// The member as `valueOf` reads it, or else the fallback.
template <class T>
T opt(const Json& object, std::string_view key, T fallback) {
    return qelvar::valueOf<T>(qelvar::member(object, key)).value_or(std::move(fallback));
}

std::string opt(const Json& object, std::string_view key, const char* fallback);

// From [x, y] and [x, y, width, height]. From the first element that is no number on, the fallback holds.
engine::Vec2 opt(const Json& object, std::string_view key, engine::Vec2 fallback);
engine::Rect opt(const Json& object, std::string_view key, engine::Rect fallback);

/// Reads into a variable, whose value is the fallback.
template <class T>
void opt_to(const Json& object, std::string_view key, T& target) {
    target = opt(object, key, target);
}

// The JSON library looks for this in the namespace of the point's type.
namespace glm {

/// Writes [x, y].
void to_json(Json& json, const engine::Vec2& point);

}  // namespace glm
