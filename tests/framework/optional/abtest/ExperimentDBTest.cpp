/*
 * Exercises ExperimentDB through its shared instance and then reads the same SQLite file with raw
 * SQL, so that the stored rows and bytes are checked as well as the answers. Tests about
 * persistence write, restart the engine and ask shared() again instead of using the reference
 * taken before the restart. A refused statement is followed out to the error event that reaches
 * the Java side.
 */
#include <nlohmann/json.hpp>

#include "framework/optional/abtest/ExperimentDB.h"
#include "framework/storage/DataRef.h"
#include "tests/support/Databases.h"
#include "tests/support/OnlineTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class ExperimentDBTest : public OnlineTest {
protected:
    // The text and scope fields are derived from the id, so a value read back into the wrong
    // experiment shows up: id 2 gives "test 2", scope 20 to 24 and "group 2".
    static RefPtr<Experiment> experiment(int id, int state, std::unordered_map<int, int> puzzles = {}) {
        auto made = makeRef<Experiment>();
        made->id = id;
        made->name = "test " + std::to_string(id);
        made->scopeMin = id * 10;
        made->scopeMax = id * 10 + 4;
        made->groupName = "group " + std::to_string(id);
        made->state = state;
        made->puzzles = std::move(puzzles);
        return made;
    }

    std::vector<RefPtr<Experiment>> ongoing() {
        std::vector<RefPtr<Experiment>> experiments;
        ExperimentDB::shared().queryOngoingExperiment(experiments);
        return experiments;
    }

    // The second argument of the event is JSON held in a string, so it is parsed once more to
    // reach its type. The event name is tested first, because other events may have no second
    // argument.
    std::vector<std::string> reportedErrorTypes() {
        std::vector<std::string> types;
        for (const Json& call : javaCalls("onFirebaseEvent")) {
            if (call[0] == "Db_error") types.push_back(parseJson(call[1].get<std::string>())["type"]);
        }
        return types;
    }

    // Has to name the file that ExperimentDB opens, since the raw SQL in the tests goes through
    // this path and not through the class.
    const std::string path = config.writableFolder + "abtesting.db";
};

TEST_F(ExperimentDBTest, ANewFileHasTheFourTablesAndIsKeptAcrossRuns) {
    ExperimentDB::shared().updatePrefs("cacheEnd", 4);
    EXPECT_THAT(runSql(path, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
                ElementsAre("apply_list", "experiments", "prefs", "puzzles"));
    EXPECT_THAT(runSql(path, "PRAGMA user_version"), ElementsAre("1"));

    restartEngine();
    EXPECT_EQ(ExperimentDB::shared().queryPrefs("cacheEnd"), 4);
    // The second start finds a file already at version 1 and leaves both the version and the pref
    // as they were.
    EXPECT_THAT(runSql(path, "PRAGMA user_version"), ElementsAre("1"));
}

TEST_F(ExperimentDBTest, ExperimentsComeBackWithTheirPuzzlesUntilTheyFinish) {
    ExperimentDB& db = ExperimentDB::shared();
    db.insertExperiment(*experiment(1, Experiment::PENDING));
    db.insertExperiment(*experiment(2, Experiment::READY, {{5, 101}, {7, 102}}));
    db.insertExperiment(*experiment(3, Experiment::RUNNING, {{30, 9}}));
    db.insertExperiment(*experiment(4, Experiment::FINISHED));
    // An empty map is stored as an empty MessagePack array.
    EXPECT_THAT(runSql(path, "SELECT hex(conf) FROM experiments WHERE id=1"), ElementsAre("90"));
    // A damaged map reads as none.
    runSql(path, "UPDATE experiments SET conf=X'92C1' WHERE id=3");

    restartEngine();
    const auto experiments = ongoing();
    // Four experiments went in and the finished one is left out. A wrong count must stop the test
    // here, because the lines below index into the vector.
    ASSERT_EQ(experiments.size(), 3u);
    const Experiment& second = *experiments[1];
    EXPECT_EQ(experiments[0]->id, 1);
    EXPECT_THAT(experiments[0]->puzzles, IsEmpty());
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(second.name, "test 2");
    EXPECT_EQ(second.scopeMin, 20);
    EXPECT_EQ(second.scopeMax, 24);
    EXPECT_EQ(second.groupName, "group 2");
    EXPECT_EQ(second.state, Experiment::READY);
    EXPECT_THAT(second.puzzles, UnorderedElementsAre(Pair(5, 101), Pair(7, 102)));
    EXPECT_EQ(experiments[2]->state, Experiment::RUNNING);
    // In the damaged value 0x92 announces an array of two, and 0xC1 is a byte that MessagePack
    // never assigns. The damage costs the experiment its puzzles, but the row still loads with its
    // state.
    EXPECT_THAT(experiments[2]->puzzles, IsEmpty());

    // The state is set on the object first, because the update takes the new value from there.
    // With 3 finished, ids 1 and 2 are left.
    experiments[2]->state = Experiment::FINISHED;
    EXPECT_TRUE(ExperimentDB::shared().updateExperimentState(*experiments[2]));
    EXPECT_EQ(ongoing().size(), 2u);
}

TEST_F(ExperimentDBTest, ASecondExperimentWithOneIdIsRefusedAndReported) {
    ExperimentDB& db = ExperimentDB::shared();
    db.insertExperiment(*experiment(1, Experiment::READY));
    auto other = experiment(1, Experiment::PENDING);
    other->name = "other";
    db.insertExperiment(*other);
    EXPECT_EQ(log.takeErrors().size(), 1u);
    EXPECT_THAT(reportedErrorTypes(), ElementsAre("exeSql"));
    // Both columns still belong to the first insert, READY being stored as 1, so the refused row
    // neither replaced nor altered anything.
    EXPECT_THAT(runSql(path, "SELECT name, state FROM experiments"), ElementsAre("test 1|1"));
}

TEST_F(ExperimentDBTest, TheApplyListTakesManyRowsInOneStatementAndReplacesLevels) {
    ExperimentDB& db = ExperimentDB::shared();
    // An empty list is accepted and adds no row: the table read below holds just the levels 4, 10
    // and 12.
    db.insertApplyList({});
    db.insertApplyList({{4, 40}, {10, 100}, {12, 120}});
    db.insertApplyList({{10, 101}});
    EXPECT_THAT(runSql(path, "SELECT idx, puzzle_id FROM apply_list ORDER BY idx"),
                ElementsAre("4|40", "10|101", "12|120"));
    EXPECT_EQ(db.queryAppliedPuzzleId(12), 120);
    // Level 5 has no row, which is answered with 0 and not with a neighbouring level's puzzle.
    EXPECT_EQ(db.queryAppliedPuzzleId(5), 0);

    // The map starts with entries to show how the query merges. From level 10 on the stored rows
    // win, so 7 becomes 101 and level 12 is added. Level 3 is left alone, and the stored level 4
    // lies below the start and is not loaded.
    std::unordered_map<int, int> list{{10, 7}, {3, 30}};
    db.queryApplyList(10, list);
    EXPECT_THAT(list, UnorderedElementsAre(Pair(3, 30), Pair(10, 101), Pair(12, 120)));
}

TEST_F(ExperimentDBTest, PuzzlesAreKeptAsTheyCameUntilRemoved) {
    ExperimentDB& db = ExperimentDB::shared();
    // The length is passed because the first byte is zero, where a plain C string would end. Two
    // raw bytes and the eight of {puzzle} make 10.
    const std::string bytes("\0\xff{puzzle}", 10);
    db.insertPuzzle(3, DataRef::copy(asBytes(bytes)));

    struct Case {
        std::vector<int> ids;
        bool cached;
    };
    // The list {3, 3} would fail if the one row found were compared with the list's length of 2.
    // An empty list asks for nothing and so counts as cached.
    for (const Case& check : std::vector<Case>{{{}, true}, {{3}, true}, {{3, 3}, true}, {{3, 4}, false}}) {
        EXPECT_EQ(db.isPuzzleCached(check.ids), check.cached) << testing::PrintToString(check.ids);
    }
    EXPECT_TRUE(db.isPuzzleCached(3));
    EXPECT_FALSE(db.isPuzzleCached(4));
    const DataRef* stored = db.queryPuzzleData(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(asText(stored->bytes()), bytes);
    EXPECT_EQ(db.queryPuzzleData(4), nullptr);

    EXPECT_TRUE(db.removePuzzle(3));
    EXPECT_EQ(db.queryPuzzleData(3), nullptr);
    EXPECT_FALSE(db.isPuzzleCached(3));
}

TEST_F(ExperimentDBTest, APrefHoldsItsLatestValue) {
    ExperimentDB& db = ExperimentDB::shared();
    EXPECT_EQ(db.queryPrefs("cacheEnd"), 0);
    db.updatePrefs("cacheEnd", 10);
    db.updatePrefs("cacheEnd", 25);
    EXPECT_EQ(db.queryPrefs("cacheEnd"), 25);
    // Two updates leave a single row, so a key is replaced and not added a second time.
    EXPECT_THAT(runSql(path, "SELECT k, v FROM prefs"), ElementsAre("cacheEnd|25"));
}

}  // namespace
}  // namespace tests
