/*
 * Checks the daily task's day numbers, festivals, themes, picture lists, finished days and gift
 * track, and how this state is kept in its file. Many of the tests put state into the manager or
 * its file, restart the engine so that the state is loaded again, and then compare the manager's
 * answers, its public fields or the file itself. Once the manager has been used, a file written
 * past it needs such a restart to be seen. Themes and pictures are not fixed in advance, so the
 * tests check which values are allowed and that a choice once made stays.
 */
#include <chrono>

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "framework/util/Dates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

using namespace engine;
using namespace tests;
using qelvar::LocalDate;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

DailyTaskManager& manager() {
    return DailyTaskManager::shared();
}

/// Noon, so that no change of the clocks moves it to another day.
std::time_t noonOf(LocalDate date) {
    return qelvar::localMidnight(date) + 12 * qelvar::kSecondsPerHour;
}

int dayOf(LocalDate date) {
    return DailyTaskManager::dayNumber(date.year, date.month, date.day);
}

// In each gift d is the day of the track, c the coins and h the hints. The whole track is 14 days
// long and pays 750 coins and 3 hints.
const Json kDefaultTrack = Json::parse(R"([{"d": 3, "c": 100, "h": 0}, {"d": 7, "c": 200, "h": 0},
    {"d": 11, "c": 200, "h": 1}, {"d": 14, "c": 250, "h": 2}])");

class DailyTaskManagerTest : protected WithSilentJava, public EngineTest {
protected:
    // Entries carry nothing but an id. A test that changes the catalogue after using the manager
    // restarts the engine, so that no earlier choice is still in memory.
    void setCatalogue(const std::vector<int>& ids) {
        Json entries = Json::array();
        for (const int id : ids) entries.push_back({{"id", id}});
        writeAsset("data/puzzles", packed({{"puzzles", entries}}));
    }

    // Replaces the whole file, so keys left out of the state are missing when it is loaded.
    static void store(const Json& state) {
        Files::shared().write(DailyTaskManager::getDataFile(), qelvar::toMsgPack(state));
    }
    // Reads the file directly, which shows what was really saved and not what the manager has in
    // memory.
    static Json stored() { return qelvar::parseMsgPackFile(DailyTaskManager::getDataFile()); }

    struct Wallet {
        int coins;
        int hints;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet wallet() { return {UserData::shared().getCoin(), UserData::shared().getHint()}; }
};

TEST(DailyTaskDays, AreTheOrdinalsOfTheirDates) {
    // What the calendar library counts from 1970 on.
    constexpr int kOrdinalOfTheEpoch = 719163;
    // Day 1 is 1 January of the year 1, which makes 1 January 1970 day 719163. Earlier dates such
    // as 1900-03-01 have a negative count from 1970 and still come out right.
    const auto ordinal = [](int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        return sys_days(std::chrono::year{year} / month / day).time_since_epoch().count() +
               kOrdinalOfTheEpoch;
    };
    EXPECT_EQ(DailyTaskManager::dayNumber(1, 1, 1), 1);
    // The dates lie around leap days and turns of the year. 2000 has a 29 February, while 1900 and
    // 2100 have none although they divide by 4.
    for (const LocalDate date : {LocalDate{1900, 3, 1}, LocalDate{2000, 2, 29}, LocalDate{2023, 9, 1},
                                 LocalDate{2024, 2, 28}, LocalDate{2024, 2, 29}, LocalDate{2024, 3, 1},
                                 LocalDate{2024, 12, 31}, LocalDate{2025, 1, 1}, LocalDate{2100, 12, 31}}) {
        SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
        EXPECT_EQ(dayOf(date), ordinal(date.year, date.month, date.day));
    }
    EXPECT_EQ(dayOf({2024, 3, 1}) - dayOf({2024, 2, 28}), 2);
    EXPECT_EQ(dayOf({2025, 1, 1}) - dayOf({2024, 12, 31}), 1);
}

TEST_F(DailyTaskManagerTest, FestivalsLastTheirWindowsAndGiveTheDayTheirTheme) {
    // Festival 1 runs from 30 October to 1 November. Festival 2 moves with the year: it ends on
    // the fourth Thursday of November, the 28th in 2024 and the 27th in 2025, and starts two days
    // earlier. Festival 3 runs from 23 December over the turn of the year to 1 January.
    const struct {
        LocalDate date;
        int festival;
    } cases[] = {
        {{2024, 10, 29}, 0}, {{2024, 10, 30}, 1}, {{2024, 10, 31}, 1}, {{2024, 11, 1}, 1},
        {{2024, 11, 2}, 0},  {{2024, 11, 25}, 0}, {{2024, 11, 26}, 2}, {{2024, 11, 28}, 2},
        {{2024, 11, 29}, 0}, {{2025, 11, 24}, 0}, {{2025, 11, 25}, 2}, {{2025, 11, 27}, 2},
        {{2025, 11, 28}, 0}, {{2024, 12, 22}, 0}, {{2024, 12, 23}, 3}, {{2024, 12, 25}, 3},
        {{2024, 12, 31}, 3}, {{2025, 1, 1}, 3},   {{2025, 1, 2}, 0},   {{2025, 6, 15}, 0},
    };
    for (const auto& [date, festival] : cases) {
        SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
        EXPECT_EQ(DailyTaskManager::getFestivalCode(date.year, date.month, date.day), festival);
        EXPECT_EQ(DailyTaskManager::getFestivalCode(noonOf(date)), festival);
        const int theme = manager().getTheme(noonOf(date));
        if (festival != 0) {
            // Festival themes are 10001 to 10003, apart from the ordinary ones, which are 1 to 11.
            EXPECT_EQ(theme, 10000 + festival);
        } else {
            EXPECT_GE(theme, 1);
            EXPECT_LE(theme, 11);
        }
    }
}

TEST_F(DailyTaskManagerTest, ADayKeepsItsThemeAndAvoidsThoseOfTheWeekAroundIt) {
    const LocalDate day{2025, 6, 15};
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Clearing also drops the theme chosen in the round before, which the day would otherwise
        // keep.
        manager().themes.clear();
        // The three days before take themes 1 to 3 and the three days after take 4 to 6, which
        // leaves 7 to 11 for the day itself.
        for (int i = 1; i <= 3; ++i) {
            manager().themes[dayOf(day) - i] = i;
            manager().themes[dayOf(day) + i] = i + 3;
        }
        EXPECT_GE(manager().getTheme(noonOf(day)), 7);
    }
    const int theme = manager().getTheme(noonOf(day));
    restartEngine();
    // 23:00 of the same day: the theme belongs to the date, not to the time asked with, and has
    // survived the restart.
    EXPECT_EQ(manager().getTheme(noonOf(day) + 11 * qelvar::kSecondsPerHour), theme);
}

TEST_F(DailyTaskManagerTest, AnInvalidStoredThemeIsChosenAgain) {
    const LocalDate day{2025, 6, 10};
    // 0 and 12 lie just outside the ordinary themes, 10004 just past the last festival.
    for (const int invalid : {0, 12, 10004}) {
        store({{"version", 1}, {"themes", Json::array({Json::array({dayOf(day), invalid})})}});
        restartEngine();
        const int theme = manager().getTheme(noonOf(day));
        EXPECT_TRUE(DailyTaskManager::isValidTheme(theme)) << invalid;
        // The new theme takes the place of the invalid one in the file, under the same day.
        EXPECT_EQ(stored()["themes"], Json::array({Json::array({dayOf(day), theme})}));
    }
}

TEST_F(DailyTaskManagerTest, FewPicturesAreRepeatedToMakeFour) {
    const std::vector<int> cases[] = {{5}, {5, 6}, {5, 6, 7}};
    for (const std::vector<int>& catalogue : cases) {
        const size_t count = catalogue.size();
        setCatalogue(catalogue);
        restartEngine();
        const std::vector<int> ids = manager().getPuzzleIds(noonOf({2025, 6, 15}));
        ASSERT_EQ(ids.size(), 4u);
        // The list goes round again from its start: two pictures in the order 6, 5 give 6, 5, 6,
        // 5, and with three the fourth equals the first.
        for (size_t k = count; k < 4; ++k) EXPECT_EQ(ids[k], ids[k % count]);
        EXPECT_THAT(std::vector(ids.begin(), ids.begin() + static_cast<long>(count)),
                    testing::UnorderedElementsAreArray(catalogue));
        // Otherwise the next catalogue would meet the list already stored for this day.
        Files::shared().remove(DailyTaskManager::getDataFile());
    }
}

TEST_F(DailyTaskManagerTest, ADayAvoidsThePicturesOfTheDaysBesideIt) {
    setCatalogue({1, 2, 3, 4, 5, 6, 7, 8});
    const LocalDate day{2025, 6, 15};
    // The neighbours use six different pictures, 1 to 6. Avoiding all of them would leave only 7
    // and 8, too few for a list of four, so two of the six have to stay.
    manager().puzzleIds[dayOf(day) - 1] = {1, 2, 3, 4};
    manager().puzzleIds[dayOf(day) + 1] = {1, 2, 5, 6};
    const std::vector<int> ids = manager().getPuzzleIds(noonOf(day));
    EXPECT_EQ(ids.size(), 4u);
    // Four of the six that the neighbours use go, whichever they are.
    EXPECT_THAT(ids, Contains(7));
    EXPECT_THAT(ids, Contains(8));

    restartEngine();
    EXPECT_EQ(manager().getPuzzleIds(noonOf(day)), ids);
    // The neighbour's list was only put into memory above, so saving the chosen day must have
    // written the other days too.
    EXPECT_THAT(manager().getPuzzleIds(noonOf({2025, 6, 16})), UnorderedElementsAre(1, 2, 5, 6));
}

TEST_F(DailyTaskManagerTest, AStoredListThatNoLongerFitsTheCatalogueIsReplaced) {
    setCatalogue({1, 2, 3, 4, 5});
    const LocalDate day{2025, 6, 15};
    // One list is too short, one names a picture that the catalogue lacks, and one is too long
    // although all its pictures exist.
    const Json cases[] = {Json::array({1, 2, 3}), Json::array({1, 2, 3, 9}), Json::array({1, 2, 3, 4, 5})};
    for (const Json& list : cases) {
        SCOPED_TRACE(list.dump());
        store({{"version", 1}, {"puzzle_ids", Json::array({Json::array({dayOf(day), list})})}});
        restartEngine();
        const std::vector<int> ids = manager().getPuzzleIds(noonOf(day));
        EXPECT_TRUE(DailyTaskManager::isValidPuzzleIds(ids));
        EXPECT_EQ(stored()["puzzle_ids"], Json::array({Json::array({dayOf(day), ids})}));
    }
}

TEST_F(DailyTaskManagerTest, AnEmptyCatalogueGivesNoPicturesAndStoresNothing) {
    EXPECT_THAT(manager().getPuzzleIds(noonOf({2025, 6, 15})), IsEmpty());
    // The empty answer is not remembered for the day either.
    EXPECT_THAT(manager().puzzleIds, IsEmpty());
    EXPECT_FALSE(Files::shared().exists(DailyTaskManager::getDataFile()));
}

TEST_F(DailyTaskManagerTest, ADoneDayCountsOnceAndIsRemembered) {
    const std::time_t now = Clock::shared().now();
    manager().setDone(now);
    manager().setDone(now + 60);
    // reached counts days, not calls, so the second call adds nothing.
    EXPECT_EQ(manager().reached, 1);
    restartEngine();
    EXPECT_EQ(manager().reached, 1);
    EXPECT_THAT(manager().dates, ElementsAre(DailyTaskManager::dayNumber(now)));
    const LocalDate today = qelvar::today();
    EXPECT_TRUE(manager().isDone(today.year, today.month, today.day));
    EXPECT_FALSE(manager().isDone(now - qelvar::kSecondsPerDay));
}

TEST_F(DailyTaskManagerTest, OnlyTheFirstPlayOfAMissedDayAsksForAnAdvertisement) {
    const std::time_t now = Clock::shared().now();
    const std::time_t yesterday = now - qelvar::kSecondsPerDay;
    EXPECT_FALSE(manager().shouldShowCheckInAd(now));
    EXPECT_TRUE(manager().shouldShowCheckInAd(yesterday));
    // Asking for a day's theme is enough to make it a day that has been played, after which no
    // advertisement is due.
    manager().getTheme(yesterday);
    EXPECT_FALSE(manager().shouldShowCheckInAd(yesterday));
}

TEST_F(DailyTaskManagerTest, ReachedGiftsArePaidOnceAndTheTrackStartsOver) {
    // A check pays the gifts after claimed up to and including reached. From 0 to 15 that is all
    // four, 100 + 200 + 200 + 250 coins and 3 hints. Once the last gift, at 14, is paid, claimed
    // returns to 0 and reached drops by 14, so 15 becomes 1 and 14 becomes 0.
    const struct {
        int claimed;
        int reached;
        Wallet paid;
        int claimedAfter;
        int reachedAfter;
    } cases[] = {
        {0, 2, {0, 0}, 0, 2},    {0, 3, {100, 0}, 3, 3},   {3, 7, {200, 0}, 7, 7},
        {0, 15, {750, 3}, 0, 1}, {11, 14, {250, 2}, 0, 0}, {7, 7, {0, 0}, 7, 7},
    };
    for (const auto& [claimed, reached, paid, claimedAfter, reachedAfter] : cases) {
        SCOPED_TRACE(testing::Message() << claimed << " of " << reached);
        store({{"version", 1}, {"claimed", claimed}, {"reached", reached}, {"gifts", kDefaultTrack}});
        restartEngine();
        // Payments are compared with the balance before them, because the wallet carries over from
        // one case to the next.
        const Wallet before = wallet();
        manager().checkGiftStatus();
        EXPECT_EQ(wallet(), (Wallet{before.coins + paid.coins, before.hints + paid.hints}));
        restartEngine();
        EXPECT_EQ(manager().claimed, claimedAfter);
        EXPECT_EQ(manager().reached, reachedAfter);
        manager().checkGiftStatus();
        EXPECT_EQ(wallet(), (Wallet{before.coins + paid.coins, before.hints + paid.hints})) << "paid again";
    }
}

TEST_F(DailyTaskManagerTest, AGiftShownByTheCalendarIsNotPaidAgainAfterARestart) {
    store({{"version", 1}, {"reached", 3}, {"gifts", kDefaultTrack}});
    restartEngine();
    manager().onGiftClaimed(3);
    restartEngine();
    // Taken after the claim, so the test only shows that the later check pays nothing more.
    const Wallet before = wallet();
    manager().checkGiftStatus();
    EXPECT_EQ(wallet(), before);
    EXPECT_EQ(manager().claimed, 3);

    manager().reached = 15;
    // Claiming the last gift of the track starts it over just as checkGiftStatus() does: 15 - 14
    // leaves 1.
    manager().onGiftClaimed(14);
    restartEngine();
    EXPECT_EQ(manager().claimed, 0);
    EXPECT_EQ(manager().reached, 1);
}

TEST_F(DailyTaskManagerTest, DeletingTheAccountForgetsTheDailyTaskForGood) {
    setCatalogue({1, 2, 3, 4});
    const std::time_t now = Clock::shared().now();
    manager().getTheme(now);
    manager().getPuzzleIds(now);
    manager().setDone(now);
    // A track of a single gift, so that finding four afterwards proves the return to the default
    // one.
    manager().gifts = {{1, 5, 5}};
    DeleteAccountHelper::deleteAccountData();
    restartEngine();
    EXPECT_THAT(manager().dates, IsEmpty());
    EXPECT_THAT(manager().themes, IsEmpty());
    EXPECT_THAT(manager().puzzleIds, IsEmpty());
    EXPECT_EQ(manager().reached, 0);
    EXPECT_EQ(manager().gifts.size(), 4u);
    EXPECT_TRUE(manager().shouldShowCheckInAd(now - qelvar::kSecondsPerDay));
}

TEST_F(DailyTaskManagerTest, AFileIsReadKeyByKeyAndUpToItsFirstBadEntry) {
    store(Json::parse(R"({"version": 1, "dates": [5, 6, 5, "x", 7], "claimed": "many", "reached": 4,
        "themes": [[10, 2], [10, 3], [11, 4], [12], [13, 5]],
        "puzzle_ids": [[10, [1, 2, 3, 4]], [11, "none"], [12, [1, 2, 3, 4]]]})"));
    // The second 5 is skipped as a duplicate, while "x" ends the list, so 7 is not read. A value
    // of the wrong type, such as the one for claimed, leaves the default, and the keys after it
    // are still read.
    EXPECT_THAT(manager().dates, ElementsAre(5, 6));
    EXPECT_EQ(manager().claimed, 0);
    EXPECT_EQ(manager().reached, 4);
    // The first theme given for a day wins, so 10 keeps 2. The entry without a theme ends the list
    // and 13 is lost.
    EXPECT_EQ(manager().themes, (std::unordered_map<int, int>{{10, 2}, {11, 4}}));
    EXPECT_EQ(manager().puzzleIds.size(), 1u);
    EXPECT_THAT(manager().gifts, IsEmpty()) << "a file without a track keeps none";

    // The first is a byte that MessagePack never uses, the second is valid MessagePack but a list
    // instead of an object. Both lead to a new state with the default track.
    for (const Bytes& unreadable : {Bytes{0xc1}, qelvar::toMsgPack(Json::array({1, 2}))}) {
        Files::shared().write(DailyTaskManager::getDataFile(), unreadable);
        restartEngine();
        EXPECT_EQ(manager().version, 1);
        EXPECT_EQ(manager().gifts.size(), 4u);
        EXPECT_EQ(manager().gifts.back(), (DailyTaskGift{14, 250, 2}));
    }
}

TEST_F(DailyTaskManagerTest, AFileOfTheFirstVersionIsConvertedAndWrittenBack) {
    // The missing version key is what marks the first version. Its day numbers are not a plain
    // shift of the present ones: 45000 and 45500 lie 500 apart, their converted days only 498.
    store(Json::parse(R"({"dates": [45000, 45500], "themes": [[45000, 4], [46000, 5]],
        "puzzle_ids": [[45000, [1, 2, 3, 4]]], "reached": 2, "claimed": 0, "gifts": [{"c": 1, "d": 2, "h": 3}]})"));
    // Worked out by hand from the first version's counting.
    EXPECT_THAT(manager().dates, ElementsAre(738993, 739491));
    // The theme of 46000 and the list of pictures are not carried over, while the counts and the
    // gifts are.
    EXPECT_EQ(manager().themes, (std::unordered_map<int, int>{{738993, 4}}));
    EXPECT_THAT(manager().puzzleIds, IsEmpty());
    EXPECT_EQ(manager().gifts, (std::vector<DailyTaskGift>{{2, 1, 3}}));

    // Nothing has been changed since loading, so the conversion itself wrote the file, now with
    // its version.
    EXPECT_EQ(stored(),
              Json::parse(R"({"claimed": 0, "dates": [738993, 739491], "gifts": [{"c": 1, "d": 2, "h": 3}],
        "puzzle_ids": [], "reached": 2, "themes": [[738993, 4]], "version": 1})"));
}

}  // namespace
