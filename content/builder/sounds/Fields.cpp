/*
 * Checks the keys and numbers of a JSON object and throws with the faulty key's name, so that
 * callers can add where it stands.
 */
#include "content/builder/sounds/Fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace content {

void allowKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw std::runtime_error(object.dump() + " is not an object");
    for (const auto& [key, _] : object.items()) {
        if (key != "about" && std::ranges::find(keys, key) == keys.end()) {
            throw std::runtime_error("unknown key \"" + key + '"');
        }
    }
}

double numberIn(const Json& object, const std::string& key, double least, double most,
                std::optional<double> fallback) {
    if (fallback && !object.contains(key)) return *fallback;
    // A missing key becomes null, which is no number, and so ends in the same error as a wrong
    // value. Both limits are allowed; a fallback is not checked against them.
    const Json value = object.value(key, Json());
    if (value.is_number() && value >= least && value <= most) return value;
    std::ostringstream fault;
    fault << '"' << key << "\" must be a number from " << least << " to " << most;
    throw std::runtime_error(fault.str());
}

}  // namespace content
