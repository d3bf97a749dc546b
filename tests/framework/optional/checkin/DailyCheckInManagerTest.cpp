/*
 * Tests the daily check-in rules on a small game of its own, moving the engine's clock from day to
 * day and setting the day counter directly in the preferences. A check-in raises the counter at
 * most once a day, and the counter decides which rewards are due. Claims go into a record that is
 * saved as a MessagePack file and loaded by the next manager. A week of seven days does not give
 * way to the next until its last reward is claimed, so the order of checking in and claiming
 * matters in these tests.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/optional/checkin/DailyCheckInManagerBase.h"
#include "framework/util/Dates.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;

// Must match the key under which the manager keeps its counter, because setDays writes there
// behind the manager's back.
constexpr char kDaysKey[] = "zumbra.continueCheckInDays";

/// A game's manager: the common track gives rewards of the types 101 to 107, the VIP track 201 and 202, and
/// a gift box the type of the day it is for.
class CheckIn final : public DailyCheckInManagerBase {
public:
    // The default schedule has the single key "0" with the value 3, which makes each third day a
    // gift day. The settings are members of the base class, so they are filled in the
    // constructor's body.
    explicit CheckIn(Json schedule = {{"0", {3}}}, bool vip = false) {
        Json common = Json::array();
        for (int type = 101; type <= 107; ++type)
            common.push_back({{"type", type}, {"items", {{{"type", 1}, {"count", type - 100}}}}});
        // The gift box entries are out of order and name day 5 twice, so a lookup can rely neither
        // on sorting nor on unique days.
        rewardsConfig = {{"common", common},
                         {"vip", {{{"type", 201}}, {{"type", 202}}}},
                         {"giftbox",
                          {{{"day", 5}, {"type", 5}},
                           {{"day", 0}, {"type", 0}},
                           {{"day", 5}, {"type", 55}},
                           {{"day", 12}, {"type", 12}}}}};
        giftBoxSchedule = std::move(schedule);
        vipFlag = vip;
    }

    const DailyCheckInRecord& claims() const { return record; }
    void dropTables() { rewardsConfig = nullptr; }
};

class DailyCheckInTest : public EngineTest {
protected:
    void nextDay(int days = 1) { Clock::shared().advance(days * kSecondsPerDay); }
    // Also works on a manager that already exists, since the counter is read from the preferences
    // when it is needed.
    void setDays(int days) { Preferences::shared().setInt(kDaysKey, days); }

    static std::vector<int> typesOf(const std::vector<DailyCheckInRewards>& list) {
        std::vector<int> types;
        for (const DailyCheckInRewards& rewards : list) types.push_back(rewards.type);
        return types;
    }

    // Reads the file and not the manager's memory, so it shows what the next run would load.
    Json storedRecord() { return parseMsgPackFile(DailyCheckInManagerBase::getRecordFilePath()); }
};

TEST_F(DailyCheckInTest, EachLocalDayCountsOnceAndAWeekEndsWhenItsLastRewardIsClaimed) {
    CheckIn manager;
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 1);
    EXPECT_EQ(manager.getLastCheckInTime(), Clock::shared().now());
    Clock::shared().advance(60);
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 1);
    // A second check-in on the same day changes nothing, not even the time, which stays at the
    // first one.
    EXPECT_NE(manager.getLastCheckInTime(), Clock::shared().now());

    // Missed days lose nothing.
    for (int day = 2; day <= 7; ++day) {
        // Alternates gaps of one and two days: day 2 comes after 1, day 3 after 2, and so on. The
        // counter still rises by one for each check-in and reaches 7.
        nextDay(day % 2 + 1);
        manager.checkIn();
    }
    EXPECT_EQ(manager.getCheckInDays(), 7);
    // Claiming day 6 does not end the week. The next check-in therefore stays at 7, although it
    // does move the check-in time.
    manager.claimRewards(6, DailyCheckInManagerBase::COMMON);

    nextDay();
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 7);
    EXPECT_EQ(manager.getLastCheckInTime(), Clock::shared().now());

    manager.claimRewards(7, DailyCheckInManagerBase::COMMON);
    manager.claimRewards(7, DailyCheckInManagerBase::GIFTBOX);
    nextDay();
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 8);
    // Starting day 8 emptied the week's common claims, 6 and 7, while the gift box claim for day 7
    // is kept.
    EXPECT_EQ(storedRecord(),
              (Json{{"common", Json::object()}, {"vip", Json::object()}, {"giftbox", {{"7", true}}}}));

    manager.clearData();
    EXPECT_FALSE(Files::shared().exists(DailyCheckInManagerBase::getRecordFilePath()));
    // Still the same day as the last check-in, so counting from 1 again shows that clearData
    // removed the time as well as the counter and the file.
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 1);
}

TEST_F(DailyCheckInTest, AVipWeekWaitsForTheVipReward) {
    CheckIn manager({}, true);
    setDays(7);
    // Marks today as checked in, since setDays changes the counter alone.
    manager.updateLastCheckInTime();
    manager.claimRewards(7, DailyCheckInManagerBase::COMMON);
    nextDay();
    manager.checkIn();
    // With the VIP flag set, the common reward is not enough to end the week, so the new day
    // leaves the counter at 7.
    EXPECT_EQ(manager.getCheckInDays(), 7);
    manager.claimRewards(7, DailyCheckInManagerBase::VIP);
    nextDay();
    manager.checkIn();
    EXPECT_EQ(manager.getCheckInDays(), 8);
}

TEST_F(DailyCheckInTest, ATrackRepeatsItsTableAndAGiftBoxTakesTheLatestEntryBeforeIt) {
    CheckIn manager;
    struct Case {
        int day;
        DailyCheckInManagerBase::DailyCheckInType type;
        int rewardType;
    };
    // A track uses the entry at (day - 1) modulo its length: common day 9 gives 8 % 7 = 1, which
    // is type 102, and VIP day 3 gives 2 % 2 = 0, which is 201. Day 0 wraps to the last entry. A
    // gift box takes the latest entry strictly before its day: 5 still gets the entry of day 0,
    // and 6 gets that of day 5, the first of the two.
    const std::vector<Case> cases{
        {1, DailyCheckInManagerBase::COMMON, 101},  {9, DailyCheckInManagerBase::COMMON, 102},
        {7, DailyCheckInManagerBase::COMMON, 107},  {14, DailyCheckInManagerBase::COMMON, 107},
        {0, DailyCheckInManagerBase::COMMON, 107},  {3, DailyCheckInManagerBase::VIP, 201},
        {5, DailyCheckInManagerBase::GIFTBOX, 0},   {6, DailyCheckInManagerBase::GIFTBOX, 5},
        {13, DailyCheckInManagerBase::GIFTBOX, 12}, {0, DailyCheckInManagerBase::GIFTBOX, 0}};
    for (const Case& check : cases) {
        EXPECT_EQ(manager.getDailyCheckInRewards(check.day, check.type).type, check.rewardType)
            << check.day << " " << check.type;
    }
    const DailyCheckInRewards second = manager.getDailyCheckInRewards(2, DailyCheckInManagerBase::COMMON);
    ASSERT_EQ(second.items.size(), 1u);
    EXPECT_EQ(second.items[0].type, 1);
    // The table sets the count to the type less 100, so type 102 on day 2 carries two of the item.
    EXPECT_EQ(second.items[0].count, 2);

    CheckIn unconfigured;
    // Without tables both kinds of lookup give an empty reward of type 0 instead of failing.
    unconfigured.dropTables();
    EXPECT_THAT(unconfigured.getDailyCheckInRewards(3, DailyCheckInManagerBase::COMMON).items, IsEmpty());
    EXPECT_EQ(unconfigured.getDailyCheckInRewards(3, DailyCheckInManagerBase::GIFTBOX).type, 0);
}

TEST_F(DailyCheckInTest, GiftDaysComeFromTheScheduleInGroupsOfFive) {
    struct Case {
        Json schedule;
        int days;
        std::vector<int> gifts;
    };
    const Json fixed = {{"1", {2, 4, 6}}, {"10", {12, 14}}};
    // Under the key "0" the 3 is a step: days 10 and 15 fall in the group from 3 to 15, and day 16
    // moves on to the one from 18 to 30. With other keys the days are listed outright: on day 5
    // the list under "10" is not reached yet, and six listed days are cut to the last five. An
    // entry that is no number gives no gift days.
    const std::vector<Case> cases{{{{"0", {3}}}, 10, {3, 6, 9, 12, 15}},
                                  {{{"0", {3}}}, 15, {3, 6, 9, 12, 15}},
                                  {{{"0", {3}}}, 16, {18, 21, 24, 27, 30}},
                                  {fixed, 11, {2, 4, 6, 12, 14}},
                                  {fixed, 5, {2, 4, 6}},
                                  {{{"1", {2, 4, 6}}, {"2", {8, 9, 10}}}, 5, {4, 6, 8, 9, 10}},
                                  {{{"0", {"x"}}}, 5, {}}};
    for (const Case& check : cases) {
        // Set before the manager is asked for the first time, because its first answer is the one
        // it keeps.
        setDays(check.days);
        CheckIn manager(check.schedule);
        EXPECT_EQ(manager.getCurGiftBoxesConfigs(), check.gifts)
            << check.schedule.dump() << " " << check.days;
        // Kept from then on.
        setDays(check.days + 10);
        // Day 10 has become 20, past the 15 that ends the first group, yet the same manager still
        // gives the same list.
        EXPECT_EQ(manager.getCurGiftBoxesConfigs(), check.gifts);
    }
}

TEST_F(DailyCheckInTest, DueRewardsAreListedUntilTheyAreClaimed) {
    setDays(9);
    CheckIn manager;
    // Days 8 and 9 are the first two of the second week and give 101 and 102. The gift days 3, 6
    // and 9 give the types 0, 5 and 5, so gifts from the week before are still due.
    EXPECT_THAT(typesOf(manager.getAvailableRewards()), ElementsAre(101, 0, 102, 5, 5));
    manager.claimAvailableRewards();
    EXPECT_THAT(manager.getAvailableRewards(), IsEmpty());
    EXPECT_EQ(storedRecord(), (Json{{"common", {{"8", true}, {"9", true}}},
                                    {"giftbox", {{"3", true}, {"6", true}, {"9", true}}},
                                    {"vip", Json::object()}}));

    setDays(7);
    CheckIn vip({}, true);
    // The new manager loads the claims saved above, so the weekly ones are cleared first.
    vip.clearDailyCheckInWeeklyRecords();
    vip.claimRewards(2, DailyCheckInManagerBase::VIP);
    // Each day lists its common reward and then its VIP one. Day 2 has just 102, because its VIP
    // reward was claimed, and without a schedule there are no gift boxes.
    EXPECT_THAT(typesOf(vip.getAvailableRewards()),
                ElementsAre(101, 201, 102, 103, 201, 104, 202, 105, 201, 106, 202, 107, 201));
}

TEST_F(DailyCheckInTest, OnlyTheLatestClaimsAreKept) {
    Json common = Json::object();
    for (int day = 1; day <= 9; ++day) common[std::to_string(day)] = true;
    const Json stored{{"common", common}, {"giftbox", {{"2", true}, {"10", true}}}};
    const std::string path = DailyCheckInManagerBase::getRecordFilePath();
    // The file has to be there before the manager is made, which loads it. It has no VIP part, and
    // that must not keep the rest from loading.
    ASSERT_TRUE(Files::shared().write(path, toMsgPack(stored)));

    CheckIn manager;
    std::vector<std::string> days;
    for (const auto& [day, claimed] : manager.claims().common) days.push_back(day);
    EXPECT_THAT(days, ElementsAre("3", "4", "5", "6", "7", "8", "9"));
    EXPECT_TRUE(manager.hasRewardsClaimed(10, DailyCheckInManagerBase::GIFTBOX));
    // Nothing was claimed here, so the cut from nine days to the latest seven was saved by loading
    // alone.
    EXPECT_EQ(storedRecord()["common"].size(), 7u);
}

TEST_F(DailyCheckInTest, TheDialogIsDueOnceADayAfterTheCheckIn) {
    CheckIn manager;
    // A dialog that has never been shown is due even before the first check-in.
    EXPECT_TRUE(manager.checkIfNeedShowDialog());
    manager.updateLastShownTime();
    EXPECT_FALSE(manager.checkIfNeedShowDialog());

    nextDay();
    // A new day is not enough once the dialog has been shown: it becomes due again with that day's
    // check-in.
    EXPECT_FALSE(manager.checkIfNeedShowDialog());
    manager.checkIn();
    EXPECT_TRUE(manager.checkIfNeedShowDialog());
    manager.updateLastShownTime();
    EXPECT_FALSE(manager.checkIfNeedShowDialog());
}

}  // namespace
}  // namespace tests
