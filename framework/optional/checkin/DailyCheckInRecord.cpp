/*
 * Converts the three claim maps to and from one JSON object, using the same key constants both
 * ways, so that what to_json writes is found again by from_json.
 */
#include "framework/optional/checkin/DailyCheckInRecord.h"

#include <nlohmann/json.hpp>

namespace qelvar {

namespace {

constexpr char kGiftBoxKey[] = "giftbox";
constexpr char kCommonKey[] = "common";
constexpr char kVipKey[] = "vip";

}  // namespace

void from_json(const Json& json, DailyCheckInRecord& record) {
    opt_to(json, kGiftBoxKey, record.giftbox);
    opt_to(json, kCommonKey, record.common);
    opt_to(json, kVipKey, record.vip);
}

void to_json(Json& json, const DailyCheckInRecord& record) {
    json = {{kCommonKey, record.common}, {kGiftBoxKey, record.giftbox}, {kVipKey, record.vip}};
}

}  // namespace qelvar
