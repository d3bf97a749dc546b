#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qelvar {

/// Stops at the limits of `int`, where a plain sum would turn a fortune into a debt.
constexpr int cappedSum(int64_t a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX));
}

/// The scale that brings a length within its limit: 1 for one that already is, and for no length at all.
constexpr float shrinkFactor(float length, float limit) {
    return length > limit && length > 0 ? limit / length : 1;
}

}  // namespace qelvar
