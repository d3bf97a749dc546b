/*
 * Turns JSON numbers into C++ ones, checking the range before the library converts.
 */
#include "engine/io/JsonValues.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

std::optional<int64_t> int64From(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // The library keeps 2^63 as unsigned, and converting it would give a negative number.
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
    return value.get<int64_t>();
}

std::optional<float> floatFrom(const nlohmann::json& value, float limit) {
    // Written as a negated `<=` so that NaN, which fails every comparison, is refused too.
    if (!value.is_number() || !(std::abs(value.get<double>()) <= limit)) return std::nullopt;
    return value.get<float>();
}

}  // namespace engine
