// What the daily task pays: the share of the gift bar that the days won fill, and the three reward boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/daily/DailyTaskDoneDialog.h"
#include "Classes/model/daily/DailyTaskGift.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace testing;
using Reward = DailyTaskDoneDialog::Reward;

// The first number of each row is the count of days won that earns the gift. Four gifts split the
// bar into stretches of 25 percent, however many days lie between them.
const std::vector<DailyTaskGift> kTrack{{3, 100, 0}, {7, 200, 0}, {11, 200, 1}, {14, 250, 2}};

// Five days are two of the four between the gifts at 3 and 7, so the bar shows 25 + 25 * 2 / 4 =
// 37.5. Days past the last gift stay at 100.
TEST(DailyProgressTest, EachGiftHasAnEqualStretchThatFillsFromTheGiftBefore) {
    const std::pair<int, float> cases[] = {
        {0, 0},      {1, 25 / 3.0f}, {3, 25},     {5, 37.5f},
        {6, 43.75f}, {7, 50},        {8, 56.25f}, {13, 25 * (3 + 2 / 3.0f)},
        {14, 100},   {16, 100}};
    for (const auto& [reached, percent] : cases)
        EXPECT_FLOAT_EQ(DailyTaskCalendarView::getProgressPercent(reached, kTrack), percent) << reached;
    EXPECT_FLOAT_EQ(DailyTaskCalendarView::getProgressPercent(2, {}), 100) << "no track is a full one";
}

struct DailyBoxesTest : tests::EngineTest {};

bool between(int value, int low, int high) {
    return value >= low && value <= high;
}

TEST_F(DailyBoxesTest, HintRewardsTakeThePlacesOfTheCheapestCoinsAndTheBestIsTheDearest) {
    std::set<size_t> hintRewards;
    // The draws are random, so it takes many of them for sets with no, one and two hint rewards
    // all to turn up, as the last check demands.
    for (int draw = 0; draw < 400; ++draw) {
        std::vector<Reward> rewards = DailyTaskDoneDialog::generateRewards();
        ASSERT_THAT(rewards, SizeIs(3));
        // Copied before the sort, because the index holds only for the order in which the rewards
        // were drawn. The check below compares worth and not place, so equal rewards do no harm.
        const Reward best = rewards[DailyTaskDoneDialog::bestOf(rewards)];
        std::ranges::sort(rewards, {},
                          [](const Reward& reward) { return 100 * reward.hints + reward.coins; });
        EXPECT_EQ(best.hints * 100 + best.coins, rewards[2].hints * 100 + rewards[2].coins);

        std::vector<int> coinsOnly;
        int plainHints = 0, hintsWithCoins = 0;
        for (const Reward& reward : rewards) {
            if (reward.hints == 0) coinsOnly.push_back(reward.coins);
            plainHints += reward.hints == 1 && reward.coins == 0;
            hintsWithCoins += reward.hints == 1 && reward.coins > 0;
            if (reward.hints) {
                EXPECT_TRUE(reward.coins == 0 || between(reward.coins, 10, 30)) << reward.coins;
            }
        }
        EXPECT_LE(plainHints, 1);
        EXPECT_LE(hintsWithCoins, 1);
        hintRewards.insert(3 - coinsOnly.size());
        // The hint rewards push out the cheapest coin amounts.
        const std::pair<int, int> ranges[] = {{10, 30}, {40, 70}, {80, 100}};
        std::ranges::sort(coinsOnly);
        for (size_t k = 0; k < coinsOnly.size(); ++k) {
            // With two coin rewards the index starts at 3 - 2 = 1, so they must lie in 40 to 70
            // and 80 to 100. The ranges do not overlap, which is why sorted amounts can be matched
            // to them in order.
            const auto [low, high] = ranges[3 - coinsOnly.size() + k];
            EXPECT_TRUE(between(coinsOnly[k], low, high) && coinsOnly[k] % 10 == 0) << coinsOnly[k];
        }
    }
    EXPECT_THAT(hintRewards, ElementsAre(0, 1, 2));
}

// In the first set the hint is worth 100 against 90 and 50. In the second, a hint with 20 coins
// makes 120. In the third, 100 coins equal one hint, and the earlier index is returned.
TEST(DailyBestRewardTest, AHintCountsAsAHundredCoinsAndTheFirstOfEqualsWins) {
    EXPECT_EQ(DailyTaskDoneDialog::bestOf({{0, 90}, {1, 0}, {0, 50}}), 1u);
    EXPECT_EQ(DailyTaskDoneDialog::bestOf({{0, 40}, {1, 20}, {1, 0}}), 1u);
    EXPECT_EQ(DailyTaskDoneDialog::bestOf({{0, 100}, {1, 0}, {0, 20}}), 0u);
}

}  // namespace
