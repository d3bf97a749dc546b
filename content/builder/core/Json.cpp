/*
 * Reads JSON strictly and writes message pack. The parser by itself would accept a repeated key,
 * so a callback watches the keys as they are parsed.
 */
#include "content/builder/core/Json.h"

#include <nlohmann/json.hpp>

#include <set>

#include "content/builder/core/BuildError.h"

namespace content {

Json readJson(const Path& file) {
    // One set for each object that is open, innermost last: {"a": {"a": 1}} is fine, while {"a":
    // 1, "a": 2} throws.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, const Json& value) {
        if (event == Json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
        if (event == Json::parse_event_t::key &&
            !keysOfOpenObjects.back().insert(value.get<std::string>()).second) {
            throw BuildError(file, value.dump() + " is defined twice");
        }
        return true;
    };
    return blaming(file, [&] { return Json::parse(readFile(file), refuseRepeatedKeys); });
}

std::string messagePackOf(const Json& value) {
    std::string bytes;
    Json::to_msgpack(value, bytes);
    return bytes;
}

}  // namespace content
