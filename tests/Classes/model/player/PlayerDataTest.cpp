/*
 * Checks what is remembered about a player across restarts: the wallet and pictures in UserData,
 * the counters in DbHelper, and the progress of each round in GameProgressData. Tests often write
 * stored values directly, act through the public calls, and restart the engine, so that the last
 * checks see what reached the disk and not what was in memory. UserData and the raw property store
 * share the same keys, which lets a test plant old or odd records. The later fixtures add direct
 * SQL on the game database and a short text form of the rounds.
 */
#include <nlohmann/json.hpp>

#include <climits>

#include "Classes/model/levels/Puzzle.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountInfo.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "framework/storage/UserProperty.h"
#include "tests/support/Databases.h"
#include "tests/support/OnlineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Counts = std::map<int, int>;
using Statuses = std::vector<UserPuzzleStatus>;

class PlayerDataTest : public OnlineTest {
protected:
    static UserData& user() { return UserData::shared(); }
    static qelvar::UserProperty& store() { return qelvar::UserProperty::shared(); }

    // Goes past UserData and its checks, so keys and values can be planted that UserData itself
    // would not write.
    static void givenStored(const std::map<std::string, int>& values) { store().updateProperties(values); }

    // The index decides whether the win unlocks the next picture, while the id says whose finishes
    // are counted.
    static void win(int id, int index) {
        const auto puzzle = makeRef<Puzzle>();
        puzzle->id = id;
        puzzle->index = index;
        user().setPuzzleFinished(puzzle.get());
    }

    /// Every value that analytics was given for a user property.
    std::vector<int> reported(const std::string& property) {
        std::vector<int> values;
        for (const Json& call : javaCalls("setThinkingUserProperty")) {
            if (call[0] == property) values.push_back(call[1]);
        }
        return values;
    }
};

// ---- The wallet

/// Notes each balance that it is told of.
struct WalletWatcher final : CoinChangedListener, HintChangedListener {
    WalletWatcher() {
        UserData::shared().addCoinChangedListener(this);
        UserData::shared().addHintChangedListener(this);
    }
    ~WalletWatcher() {
        UserData::shared().removeCoinChangedListener(this);
        UserData::shared().removeHintChangedListener(this);
    }

    // Reads the balance inside the callback, so the notes also prove that the new value is in
    // place before listeners hear of it.
    void onCoinChanged() override { coins.push_back(UserData::shared().getCoin()); }
    void onHintChanged() override { hints.push_back(UserData::shared().getHint()); }

    std::vector<int> coins;
    std::vector<int> hints;
};

TEST_F(PlayerDataTest, TheWalletSurvivesARestart) {
    user().addCoin(130);
    EXPECT_TRUE(user().useCoin(100));
    // A new player owns 3 hints, so the fourth use has nothing to take and returns false.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(user().useHint(1));
    EXPECT_FALSE(user().useHint(1));

    restartEngine();
    EXPECT_EQ(user().getCoin(), 30);
    EXPECT_EQ(user().getTotalCoinUsed(), 100);
    EXPECT_EQ(user().getHint(), 0);
    EXPECT_EQ(user().getTotalHintUsed(), 3);
}

TEST_F(PlayerDataTest, OnlyWhatTheBalanceCoversIsSpentToldAndUploaded) {
    giveAccount(static_cast<int>(AccountType::Google));
    restartEngine();
    WalletWatcher watcher;
    user().setCoin(99);
    EXPECT_FALSE(user().useCoin(100));
    user().addCoin(1);
    EXPECT_TRUE(user().useCoin(100));
    user().addHint(2);
    runFrames(3);

    // The refused use of 100 out of 99 leaves no entry. The others give 99, 99 + 1 = 100 and 100 -
    // 100 = 0, and the hints go from 3 to 5.
    EXPECT_THAT(watcher.coins, ElementsAre(99, 100, 0));
    EXPECT_THAT(watcher.hints, ElementsAre(5));
    EXPECT_THAT(reported("coin_count"), ElementsAre(99, 100, 0));
    EXPECT_THAT(reported("lt_coin_use"), ElementsAre(100));
    // Two coin gains, one use and one hint gain go up in a single request.
    EXPECT_THAT(server.requests("/api/accountData/v2"), SizeIs(1));
}

TEST_F(PlayerDataTest, ABalanceStopsAtItsLimit) {
    user().setCoin(INT_MAX - 1);
    // The plain sum would exceed an int by 9, so it has to be capped before it is stored.
    user().addCoin(10);
    restartEngine();
    EXPECT_EQ(user().getCoin(), INT_MAX);
}

TEST_F(PlayerDataTest, AChangeThatFailsHalfwayLeavesNoTrace) {
    user().setCoin(100);
    // Serves as the expected state twice: for the values in memory right after the failures, and
    // for those read from the file after the restart.
    const Json before = store().getAll();
    // Each is the second key that its change writes.
    runSql(config.writableFolder + "properties.db",
           "CREATE TRIGGER refuse BEFORE INSERT ON properties WHEN new.key IN ('coinUsed', 'lv') "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    // By now the coin balance has already been written within the change. The trigger's abort
    // undoes just its own statement, so the first key goes back only if the whole change is rolled
    // back.
    EXPECT_FALSE(user().useCoin(100));
    win(5, 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("refused"), HasSubstr("refused")));
    EXPECT_EQ(store().getAll(), before);
    restartEngine();
    EXPECT_EQ(store().getAll(), before);
}

TEST_F(PlayerDataTest, ClearingLeavesOnlyANewPlayersHints) {
    givenStored({{"coin", 70}, {"hint", 9}, {"lv", 4}, {"id.5", 1}});
    WalletWatcher watcher;
    user().clearData();
    // The hints are set back from 9 to 3 and told to listeners, while the coins vanish without a
    // call.
    EXPECT_EQ(store().getAll(), Json({{"hint", 3}}));
    EXPECT_THAT(watcher.hints, ElementsAre(3));
    EXPECT_THAT(watcher.coins, IsEmpty());
}

// ---- Progress

TEST_F(PlayerDataTest, OnlyWinningTheNewestPictureUnlocksTheNext) {
    // The first win matches the current index 0 and raises it to 1. The second is again for index
    // 0, so it adds a finish but unlocks nothing and reports no new max_lv.
    win(50, 0);
    win(50, 0);
    EXPECT_EQ(user().getPuzzleIndex(), 1);
    EXPECT_EQ(user().getPuzzleFinishCount(50), 2);
    EXPECT_THAT(reported("max_lv"), ElementsAre(1));

    // updatePuzzleIndex only moves forward, so the 2 after the 6 is ignored, and a negative index
    // is refused by setPuzzleIndex.
    user().updatePuzzleIndex(6);
    user().updatePuzzleIndex(2);
    user().setPuzzleIndex(-1);
    EXPECT_EQ(user().getPuzzleIndex(), 6);
}

TEST_F(PlayerDataTest, ExtraRoundsAreCountedFromWhatAnOlderVersionStored) {
    givenStored(
        {{"extraLevel.5", 2}, {"extraLevel.6", 1}, {"extraLevel.7", 1}, {"extraLevel.8", 3}, {"id.6", 1}});
    // The first 2 raises the level from 1. The repeated 2, the lower 1 and the 4 then leave it as
    // it is.
    for (const int level : {2, 2, 1, 4}) user().setPuzzleExtraLevel(6, level);
    EXPECT_EQ(user().getPuzzleExtraLevel(6), 2);

    restartEngine();
    user().setPuzzleExtraLevel(6, 3);
    EXPECT_THAT(reported("max_extra1"), ElementsAre(2, 3, 4));
    EXPECT_THAT(reported("max_extra2"), ElementsAre(1, 2));
}

TEST_F(PlayerDataTest, CloudRecordsAreMergedByTheLargerValue) {
    // Picture 9 has a level but no finish count, and is still listed with 2 finishes. Picture 10
    // has finishes but no level and is listed with level 0.
    givenStored({{"extraLevel.5", 3}, {"id.5", 4}, {"extraLevel.9", 2}, {"id.10", 1}});
    // None of these keys names a picture in the plain form of a number, so the list below must not
    // contain them.
    givenStored({{"id.007", 1}, {"id.8x", 1}, {"id.-1", 1}, {"id.1.2", 1}, {"id.", 1}, {"progession.3", 1}});
    EXPECT_EQ(user().getAllPuzzleStatus(), (Statuses{{5, 3, 4}, {9, 2, 2}, {10, 0, 1}}));

    // Picture 5 comes twice and the first entry counts: level max(3, 2) = 3 and finishes max(4,
    // 10) = 10, not 99. The unreadable count of picture 10 leaves its stored 1, though its level
    // is still taken.
    const Json remote = Json::parse(R"([{"id": 5, "lv": 2, "fin": 10}, {"id": 5, "lv": 3, "fin": 99},
                                        {"id": 6, "lv": 1, "fin": 2}, {"id": 10, "lv": 1, "fin": "many"}])");
    user().updatePuzzleStatus(remote.get<Statuses>());
    restartEngine();
    // Now that each picture has a level, 10 comes before 5, as keys do when sorted as text.
    EXPECT_EQ(user().getAllPuzzleStatus(), (Statuses{{10, 1, 1}, {5, 3, 10}, {6, 1, 2}, {9, 2, 2}}));
}

// ---- The game database

class GameDatabaseTest : public EngineTest {
protected:
    static DbHelper& db() { return DbHelper::shared(); }

    const std::string path = config.writableFolder + "game.db";
};

TEST_F(GameDatabaseTest, CountersSurviveARestartUntilTheyAreCleared) {
    db().addChallengeStartCount(7);
    db().addChallengeStartCount(7);
    db().addChallengeFinishCount(7);
    db().addChallengeFinishCount(8);
    // Visits are set and not added up, so 6 replaces 4 instead of making 10.
    db().setVisitPuzzleCount(1, 4);
    db().setVisitPuzzleCount(1, 6);
    const std::time_t first = db().setEventTaskFinished(3);
    Clock::shared().advance(60);
    // Finishing the same task again moves its time forward by the 60 that the clock advanced.
    EXPECT_EQ(db().setEventTaskFinished(3), first + 60);

    restartEngine();
    // Queries fill the map they are given: the 99 for challenge 7 is overwritten by the stored 1,
    // while 20, which has no row, keeps its 5.
    Counts finishes{{7, 99}, {20, 5}};
    Counts visits;
    db().queryAllChallengeFinishCount(finishes);
    db().queryVisitPuzzleCount(visits);
    EXPECT_EQ(finishes, (Counts{{7, 1}, {8, 1}, {20, 5}}));
    EXPECT_EQ(visits, (Counts{{1, 6}}));
    EXPECT_EQ(db().queryChallengeStartCount(7), 2);
    // Challenge 8 was finished but not started, so its start count is the default 0.
    EXPECT_EQ(db().queryChallengeStartCount(8), 0);
    EXPECT_EQ(db().queryEventTaskFinished(3), first + 60);

    db().clearData();
    // The tables must still exist, or these queries would fail; it is the rows that are gone.
    EXPECT_THAT(runSql(path,
                       "SELECT * FROM challenge_status; SELECT * FROM collection_status;"
                       "SELECT * FROM event_task_status"),
                IsEmpty());
}

TEST_F(GameDatabaseTest, AFinishAfter2038IsKeptWhole) {
    // Lies above 2147483647, the largest signed 32-bit number, so a time squeezed into an int on
    // its way to the file or back would not compare equal.
    config.manualClock = 2'222'222'222;
    restartEngine();
    EXPECT_EQ(db().setEventTaskFinished(3), *config.manualClock);
    restartEngine();
    EXPECT_EQ(db().queryEventTaskFinished(3), *config.manualClock);
}

TEST_F(GameDatabaseTest, EachOlderFileIsMigratedWithItsRows) {
    // Version 1 knows only the challenges, and version 2 builds on it with the visits. Event tasks
    // are in neither, so the migration has to add that table to both.
    const std::string version1 =
        "CREATE TABLE challenge_status (challenge_id INTEGER PRIMARY KEY, start_count INTEGER DEFAULT 0,"
        "finish_count INTEGER DEFAULT 0); INSERT INTO challenge_status VALUES(7, 5, 2); PRAGMA user_version "
        "= 1;";
    const std::string version2 = version1 +
                                 "CREATE TABLE collection_status (collection_id INTEGER PRIMARY KEY, "
                                 "visit_puzzle_count INTEGER DEFAULT 0);"
                                 "INSERT INTO collection_status VALUES(1, 4); PRAGMA user_version = 2;";

    for (const auto& [oldFile, expectedVisits] :
         {std::pair(version1, Counts{{2, 9}}), std::pair(version2, Counts{{1, 4}, {2, 9}})}) {
        restartEngine();
        // Has to come after the restart and before the first use of `db()`, which must meet the
        // old file and not one it created itself.
        Files::shared().remove(path);
        runSql(path, oldFile);

        db().setVisitPuzzleCount(2, 9);
        const std::time_t finishTime = db().setEventTaskFinished(3);
        Counts visits;
        db().queryVisitPuzzleCount(visits);
        EXPECT_EQ(visits, expectedVisits);
        EXPECT_EQ(db().queryEventTaskFinished(3), finishTime);
        // The old row comes through unchanged and the file now carries version 3.
        EXPECT_THAT(runSql(path, "SELECT * FROM challenge_status; PRAGMA user_version"),
                    ElementsAre("7|5|2", "3"));
    }
}

// ---- The progress of each round

class GameProgressTest : public PlayerDataTest {
protected:
    static GameProgressData& progress() { return GameProgressData::shared(); }

    /// Found and total of the three rounds.
    static std::string roundsOf(int id) {
        // Gives text such as "70/175 0/80 0/30", with round 0 first.
        std::string text;
        for (int round = 0; round < 3; ++round) {
            text += (round > 0 ? " " : "") + std::to_string(progress().getNumerator(id, round)) + '/' +
                    std::to_string(progress().getDenominator(id, round));
        }
        return text;
    }
};

TEST_F(GameProgressTest, AnOldPercentageGoesToTheRoundInPlay) {
    // The old 40 percent becomes finds in one round: 0.4 * 175 = 70, 0.4 * 80 = 32 or 0.4 * 30 =
    // 12. Level 3 has no round of its own, so its percentage goes to round 0.
    const char* const byLevel[] = {"70/175 0/80 0/30", "0/175 32/80 0/30", "0/175 0/80 12/30",
                                   "70/175 0/80 0/30"};
    for (int level = 0; level <= 3; ++level) {
        const int id = 10 + level;
        givenStored({{"progession." + std::to_string(id), 40}, {"extraLevel." + std::to_string(id), level}});
        EXPECT_TRUE(progress().setDefaultValueIfNeeded(id));
        // The first call created the values, so the second finds nothing to do and leaves them
        // alone.
        EXPECT_FALSE(progress().setDefaultValueIfNeeded(id));
        EXPECT_EQ(roundsOf(id), byLevel[level]);
    }
}

TEST_F(GameProgressTest, AStoredRoundIsSavedAndFillsItsBar) {
    progress().setDefaultValueIfNeeded(4);
    // None of these three calls may cause a write: the first repeats the default, the second names
    // a round beyond 2, and picture 5 has no default values.
    progress().setGameProgress(4, {.round = 0, .found = 0, .total = 175});
    progress().setGameProgress(4, {.round = 3, .found = 1, .total = 2});
    progress().setGameProgress(5, {.round = 0, .found = 1, .total = 2});
    EXPECT_FALSE(Files::shared().exists(GameProgressData::getDataFile()));

    progress().setGameProgress(4, {.round = 1, .found = 20, .total = 80});
    progress().setGameProgress(4, {.round = 2, .found = 12, .total = 12});
    restartEngine();
    EXPECT_EQ(qelvar::parseMsgPackFile(config.writableFolder + "game_progress"), Json::parse(R"({"p": [[4, [
        {"e": 0, "n": 0, "d": 175}, {"e": 1, "n": 20, "d": 80}, {"e": 2, "n": 12, "d": 12}]]]})"));
    EXPECT_EQ(progress().getFixedPercentage(4, 0, 10), 0);
    // The bar starts at the given 10 and has 75 more to fill: 20 of 80 gives 10 + 0.25 * 75 =
    // 28.75, and a complete round gives 85. A round without finds stays at 0 instead of 10.
    EXPECT_EQ(progress().getFixedPercentage(4, 1, 10), 28.75f);
    EXPECT_EQ(progress().getFixedPercentage(4, 2, 10), 85);
    EXPECT_EQ(progress().getFixedPercentage(5, 0, 10), 0);

    progress().clearData();
    restartEngine();
    // Clearing resets the finds and keeps the totals, including the 12 that replaced the default
    // 30.
    EXPECT_EQ(roundsOf(4), "0/175 0/80 0/12");
}

TEST_F(GameProgressTest, ADamagedFileIsReadAsFarAsItMakesSense) {
    // A missing e means round 0, and an unreadable d becomes 0 while the n beside it is kept.
    // Entries of the wrong shape are passed over without losing those around them.
    const Json file =
        Json::parse(R"({"p": [[1, [{"n": 3, "d": 9}, {"e": 1, "n": 2, "d": "x"}]], [2, 7], "junk",
                                            [3, [{"n": 1, "d": 1}]]]})");
    Files::shared().write(GameProgressData::getDataFile(), qelvar::toMsgPack(file));

    EXPECT_EQ(roundsOf(1), "3/9 2/0 0/0");
    // A total of 0 must give 0, not a division of 2 by 0.
    EXPECT_EQ(progress().getFixedPercentage(1, 1, 10), 0);
    // Neither record was usable as it stood, so both pictures still need their default values.
    EXPECT_TRUE(progress().setDefaultValueIfNeeded(2));
    EXPECT_TRUE(progress().setDefaultValueIfNeeded(3));
}

}  // namespace
}  // namespace tests
