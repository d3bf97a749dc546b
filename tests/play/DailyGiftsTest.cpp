/*
 * Writes a packed state of the daily task into the data folder and restarts the game, to check
 * that gifts reached but not yet claimed are paid at the start, and paid once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Classes/model/daily/DailyTaskManager.h"
#include "tests/play/Game.h"
#include "tests/support/Levels.h"

namespace tests {
namespace {

TEST(DailyGifts, AStartPaysTheGiftsThatTheCompletedDaysHaveReachedOnce) {
    Game game = Game::atHome();
    std::ofstream(game.dataFolder() + "daily_task_state", std::ios::binary)
        << packed(Json::parse(R"({"version": 1, "claimed": 3, "reached": 11,
            "gifts": [{"d": 3, "c": 100, "h": 0}, {"d": 7, "c": 200, "h": 0}, {"d": 11, "c": 200, "h": 1},
                      {"d": 14, "c": 250, "h": 2}]})"));
    const Wallet before = game.wallet();
    game.restart();
    // With 3 claimed and 11 reached, the gifts of days 7 and 11 are due: 200 + 200 coins and 0 + 1
    // hints. Day 3 is already paid and day 14 not reached.
    EXPECT_EQ(game.wallet(), (Wallet{before.coins + 400, before.hints + 1}));
    EXPECT_EQ(DailyTaskManager::shared().claimed, 11);

    game.restart();
    EXPECT_EQ(game.wallet(), (Wallet{before.coins + 400, before.hints + 1}));
}

}  // namespace
}  // namespace tests
