#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/java/JavaPart.h"

namespace tests {

nlohmann::json toJson(const engine::JavaValue& value);

/// `type` is written as in a descriptor. Null will do for void, a string or an array. Throws a `CommandError`
/// when the value does not fit.
engine::JavaValue toJavaValue(const nlohmann::json& value, std::string_view type);

}  // namespace tests
