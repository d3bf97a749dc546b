/*
 * Fills the check-in reward types from JSON. The overloads nest: a config list reads its rewards
 * through readRecords, and each reward reads its items the same way.
 */
#include "framework/optional/checkin/DailyCheckInRewards.h"

#include <nlohmann/json.hpp>

#include "framework/util/Records.h"

namespace qelvar {

void from_json(const Json& json, DailyCheckInRewardsItem& item) {
    opt_to(json, "type", item.type);
    opt_to(json, "count", item.count);
}

void from_json(const Json& json, DailyCheckInRewards& rewards) {
    opt_to(json, "type", rewards.type);
    // The array check comes first, since indexing a const object by a missing key is undefined;
    // otherwise items keeps what it held.
    if (member(json, "items").is_array()) rewards.items = readRecords<DailyCheckInRewardsItem>(json["items"]);
}

void from_json(const Json& json, std::vector<std::vector<DailyCheckInRewards>>& configs) {
    configs.clear();
    for (const Json& config : elements(member(json, "configs")))
        configs.push_back(readRecords<DailyCheckInRewards>(member(config, "items")));
}

}  // namespace qelvar
