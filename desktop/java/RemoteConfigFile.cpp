#include "desktop/java/RemoteConfigFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace desktop {
namespace {

bool isInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

}  // namespace

RemoteConfigFile::RemoteConfigFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    const auto values = nlohmann::json::parse(content.str(), nullptr, false);
    if (!values.is_object()) {
        engine::logError("%s: the remote configuration is missing, or is no JSON object", path.c_str());
        return;
    }
    for (const auto& [key, value] : values.items()) {
        if (isInt(value)) {
            _integers[key] = value;
        } else if (value.is_string()) {
            _texts[key] = value;
        } else {
            engine::logError("%s: \"%s\" is neither a 32-bit integer nor a text", path.c_str(), key.c_str());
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
