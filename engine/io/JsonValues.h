#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

// The library's own conversions throw, or wrap round. These give nothing for a value that does not fit.

std::optional<int64_t> int64From(const nlohmann::json& value);

template <class Integer>
std::optional<Integer> integerFrom(const nlohmann::json& value) {
    const auto wide = int64From(value);
    if (!wide || !std::in_range<Integer>(*wide)) return std::nullopt;
    return static_cast<Integer>(*wide);
}

/// Any number that lies within `limit` of zero.
std::optional<float> floatFrom(const nlohmann::json& value, float limit);

}  // namespace engine
