#pragma once

#include <vector>

#include "framework/util/Json.h"

namespace qelvar {

/// So many of one thing. What the types mean is the game's affair.
struct DailyCheckInRewardsItem {
    int type = 0;
    int count = 0;
};

/// What one day, or one gift box, gives.
struct DailyCheckInRewards {
    int type = 0;
    std::vector<DailyCheckInRewardsItem> items;
};

// Each key is read only when it is there with a value of its kind.
void from_json(const Json& json, DailyCheckInRewardsItem& item);
void from_json(const Json& json, DailyCheckInRewards& rewards);
/// {"configs": [{"items": [rewards, ...]}, ...]}: one list for each config.
void from_json(const Json& json, std::vector<std::vector<DailyCheckInRewards>>& configs);

}  // namespace qelvar
