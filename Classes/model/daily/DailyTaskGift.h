#pragma once

#include "framework/util/Json.h"

/// One gift of the daily track: paid once the player has completed `d` days in the current cycle.
struct DailyTaskGift {
    int d = 0;
    int c = 0;
    int h = 0;

    bool operator==(const DailyTaskGift&) const = default;
};

// The form in the daily task's file. Reading skips what is missing or mistyped.
void to_json(Json& json, const DailyTaskGift& gift);
void from_json(const Json& json, DailyTaskGift& gift);
