#include "framework/optional/events/EventJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace qelvar {

Json parseJsonFile(const std::string& path) {
    const std::string text = engine::Files::shared().readText(path).value_or("");
    if (text.empty()) return nullptr;
    Json value = parseJsonQuietly(text);
    if (value.is_null()) engine::logError("Fail to parse: %s", path.c_str());
    return value;
}

int integerOrFlag(const Json& value) {
    if (const auto flag = valueOf<bool>(value)) return *flag ? 1 : 0;
    return valueOf<int>(value).value_or(0);
}

}  // namespace qelvar
