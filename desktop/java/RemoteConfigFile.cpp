/*
 * Loads a JSON object once into two maps, one for each type, and answers lookups from them without
 * touching the file again.
 */
#include "desktop/java/RemoteConfigFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/JsonValues.h"

namespace desktop {

RemoteConfigFile::RemoteConfigFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    // With exceptions off, a text that cannot be parsed gives a value that is no object. A missing
    // file leaves the text empty and ends the same way.
    const auto values = nlohmann::json::parse(content.str(), nullptr, false);
    if (!values.is_object()) {
        engine::logError("Cannot load the remote configuration %s: it is missing, or is no JSON object",
                         path.c_str());
        return;
    }
    for (const auto& [key, value] : values.items()) {
        // A key goes into one map at most. A number such as 3000000000 does not fit and is logged,
        // without stopping the rest.
        if (const auto integer = engine::integerFrom<int>(value)) {
            _integers[key] = *integer;
        } else if (value.is_string()) {
            _texts[key] = value;
        } else {
            engine::logError("Cannot use \"%s\" in %s: it is neither a 32-bit integer nor a text",
                             key.c_str(), path.c_str());
        }
    }
}

int RemoteConfigFile::integer(const std::string& key) const {
    const auto found = _integers.find(key);
    return found == _integers.end() ? 0 : found->second;
}

std::string RemoteConfigFile::text(const std::string& key) const {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::string() : found->second;
}

}  // namespace desktop
