#pragma once

/// One gift of the daily track: paid once the player has completed `d` days in the current cycle.
struct DailyTaskGift {
    int d = 0;
    int c = 0;
    int h = 0;

    bool operator==(const DailyTaskGift&) const = default;
};
