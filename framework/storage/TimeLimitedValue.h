#pragma once

#include <cstdint>

#include "framework/util/Json.h"

namespace qelvar {

/// A counter that is dropped once its time has passed.
struct TimeLimitedValue {
    static constexpr int64_t kNever = -1;

    int count = 0;
    /// Seconds since the epoch. The counter still lives during this second.
    int64_t expiry = kNever;

    bool operator==(const TimeLimitedValue&) const = default;
};

/// A field whose key is missing or unreadable stays as it is.
void from_json(const Json& json, TimeLimitedValue& value);
void to_json(Json& json, const TimeLimitedValue& value);

}  // namespace qelvar
