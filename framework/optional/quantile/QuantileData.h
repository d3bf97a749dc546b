#pragma once

#include "framework/util/Json.h"

namespace qelvar {

/// One bucket of a score's distribution: the players whose scores lie around one mean.
struct QuantileData {
    int mean = 0;
    /// How many players.
    int n = 0;

    bool operator==(const QuantileData&) const = default;
};

/// From {"mean", "n"}: a member that is missing or no number reads as 0, and so does all of a value that is
/// no object.
void from_json(const Json& json, QuantileData& bucket);
void to_json(Json& json, const QuantileData& bucket);

}  // namespace qelvar
