#pragma once

#include <map>
#include <string>

#include "framework/util/Json.h"

namespace qelvar {

/// Which rewards the player has claimed, on each track, by check-in day: the day count's value, in decimal,
/// and not a date. True means claimed.
struct DailyCheckInRecord {
    std::map<std::string, bool> giftbox;
    std::map<std::string, bool> common;
    std::map<std::string, bool> vip;
};

/// {"common": {"3": true}, "giftbox": {...}, "vip": {...}}; a missing or unreadable map reads as empty.
void from_json(const Json& json, DailyCheckInRecord& record);
void to_json(Json& json, const DailyCheckInRecord& record);

}  // namespace qelvar
