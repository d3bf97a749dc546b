/*
 * Checks the SQLite helper and the property store built on it against real files, including full
 * disks, locks and damage. The first tests use a small notes database whose creation and upgrade
 * steps are defined here. The later ones go through the shared property store and often read its
 * file with runSql too, so that what the store answers is compared with what is on disk. After
 * restartEngine the store opens its file anew at its next use. Tests that provoke failures take
 * the logged errors and compare them with what they expect.
 */
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "framework/storage/DataRef.h"
#include "framework/storage/UserProperty.h"
#include "tests/support/Databases.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OnlineTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Numbers = std::map<std::string, int>;
using Texts = std::map<std::string, std::string>;

class StorageTest : public OnlineTest {
protected:
    std::vector<std::string> reportedErrorTypes() {
        std::vector<std::string> types;
        for (const Json& call : javaCalls("onFirebaseEvent")) {
            // A call holds the event's name and then a JSON text, which has to be parsed in its
            // turn to reach the type. The types are kept in the order of the calls.
            if (call[0] == "Db_error") types.push_back(parseJson(call[1].get<std::string>())["type"]);
        }
        return types;
    }
};

// ---- The SQLite layer

class NotesDb final : public BaseDbHelper {
public:
    explicit NotesDb(int version = 1, std::vector<std::string> upgrade = {},
                     const std::string& name = "notes.db")
        : BaseDbHelper(version), _upgrade(std::move(upgrade)) {
        // Opening can call createTables or updateTables. It is done in this constructor's body,
        // since a call from the base constructor would not reach the overrides and would come
        // before _upgrade is filled.
        open(name);
    }

    // Gets an entry for each call of updateTables, even if the upgrade then fails.
    std::vector<int> upgradedFrom;

private:
    void createTables() override {
        execSql("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT, data BLOB)");
    }

    void updateTables(int oldVersion) override {
        upgradedFrom.push_back(oldVersion);
        // The results are ignored and the loop goes on after a failure, so it is up to the base
        // class to notice a failed statement and undo the others.
        for (const std::string& statement : _upgrade) execSql(statement);
    }

    std::vector<std::string> _upgrade;
};

TEST_F(StorageTest, BoundValuesComeBackExactly) {
    NotesDb db;
    // The s suffix gives the string its full length; a plain literal would end at the zero byte
    // and lose the tail.
    const std::string text = "'); DROP TABLE notes; --\0tail"s;
    const Bytes bytes{0, 255, 7};
    ASSERT_TRUE(db.execSql("INSERT INTO notes VALUES(?,?,?)", INT_MIN, text, bytes));
    // The text column is left out, so this row holds NULL there. It reads as an empty string, and
    // isNullText tells the two apart.
    ASSERT_TRUE(db.execSql("INSERT INTO notes(id, data) VALUES(?,?)", 2, DataRef::copy(bytes)));

    const auto rows = db.query("SELECT * FROM notes ORDER BY id");
    for (const auto& [id, expected] : {std::pair(INT_MIN, text), std::pair(2, ""s)}) {
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(rows->getInt(0), id);
        EXPECT_EQ(rows->getString(1), expected);
        EXPECT_EQ(rows->isNullText(1), expected.empty());
        int length = 0;
        const uint8_t* blob = rows->getBlob(2, length);
        EXPECT_EQ(Bytes(blob, blob + length), bytes);
    }
    EXPECT_FALSE(rows->next());
}

TEST_F(StorageTest, TablesThatAFullDiskKeptFromBeingMadeAreMadeOnceThereIsSpace) {
    std::optional<NotesDb> db;
    {
        const FileSizeLimit full(0);
        // The helper outlives the limit, so the insert after the block goes through the same
        // object whose table could not be made here.
        db.emplace();
        EXPECT_FALSE(db->execSql("INSERT INTO notes(id) VALUES(?)", 1));
    }
    EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));
    EXPECT_TRUE(db->execSql("INSERT INTO notes(id) VALUES(?)", 2));
    EXPECT_EQ(db->queryInt("SELECT id FROM notes"), 2);
    EXPECT_EQ(db->getVersion(), 1);
}

TEST_F(StorageTest, EachFailureIsLoggedAndReported) {
    NotesDb db;
    // A query that cannot be prepared still returns a result object. It has no rows, and getBlob
    // leaves the caller's length as it was, here 9.
    const auto empty = db.query("SELEKT ?", 1);
    int length = 9;
    EXPECT_FALSE(empty->next());
    EXPECT_EQ(empty->getBlob(0, length), nullptr);
    EXPECT_EQ(length, 9);
    EXPECT_EQ(empty->getString(0), "");

    // There is one placeholder for two values. The surplus one is logged and reported, but the
    // statement still runs and stores row 1, which is why the next insert breaks the unique key.
    EXPECT_TRUE(db.execSql("INSERT INTO notes(id) VALUES(?)", 1, "one too many"));
    EXPECT_FALSE(db.execSql("INSERT INTO notes(id) VALUES(?)", 1));
    NotesDb unreachable(1, {}, "no/such/folder.db");
    EXPECT_EQ(unreachable.queryInt("SELECT 5"), 0);

    // Five failures make seven log lines, as a failed prepare also logs its SQL.
    EXPECT_THAT(reportedErrorTypes(), ElementsAre("prepare", "bindText", "exeSql", "open", "prepare"));
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("[DB] prepare failed: "), "[DB] sql: SELEKT ?",
                            HasSubstr("bind 2 arg failed"), HasSubstr("[DB] exeSql failed: UNIQUE"),
                            "failed to open db", HasSubstr("[DB] prepare failed: "), "[DB] sql: SELECT 5"));
}

TEST_F(StorageTest, AFailedUpgradeChangesNothingAndIsTriedAgain) {
    const std::string addColumn = "ALTER TABLE notes ADD COLUMN stars";
    EXPECT_THAT(NotesDb(1).upgradedFrom, IsEmpty());

    // The first statement is valid, the second is not and the third would drop the table. The
    // version must stay at 1 with none of the three in effect.
    EXPECT_EQ(NotesDb(2, {addColumn, "NONSENSE", "DROP TABLE notes"}).getVersion(), 1);
    EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));

    NotesDb db(2, {addColumn});
    EXPECT_THAT(db.upgradedFrom, ElementsAre(1));
    EXPECT_EQ(db.getVersion(), 2);
    // getCount counts columns: id, text, data and the new stars. Had the first attempt left its
    // column behind, adding it again would have failed.
    EXPECT_EQ(db.query("SELECT * FROM notes")->getCount(), 4);
}

// ---- The property store

class PropertiesTest : public StorageTest {
protected:
    static UserProperty& store() { return UserProperty::shared(); }

    const std::string path = config.writableFolder + "properties.db";
};

TEST_F(PropertiesTest, ValuesSurviveARestart) {
    EXPECT_TRUE(store().isEmpty());
    EXPECT_EQ(store().getInt("unknown"), 0);
    store().add("sum", 5);
    store().add("sum", 5);
    store().set("flag", true);
    store().set("it's", "abc");
    store().set("retyped", "text");
    store().set("retyped", 4);
    // By now sum is 5 + 5 = 10 and stays so. The missing key gets 1, which the batch below
    // overwrites with 2.
    store().initValueIfNotExist("sum", 1);
    store().initValueIfNotExist("new", 1);
    store().updateProperties(Numbers{{"new", 2}, {"\"newer'", 3}});
    // Having been asked for must not make a key pass for one that has a row.
    EXPECT_EQ(store().getString("asked"), "");
    EXPECT_FALSE(store().isExist("asked"));
    store().updateProperties(Texts{{"asked", "kept"}, {"it's", "12"}});

    const Json expected = {{"sum", 10},    {"flag", 1},     {"it's", "12"},   {"new", 2},
                           {"retyped", 4}, {"\"newer'", 3}, {"asked", "kept"}};
    EXPECT_EQ(store().getAll(), expected);
    restartEngine();
    EXPECT_EQ(store().getAll(), expected);
    EXPECT_FALSE(store().isEmpty());

    store().clearData();
    EXPECT_EQ(store().getInt("sum"), 0);
    EXPECT_TRUE(store().isEmpty());
}

TEST_F(PropertiesTest, ABatchOnAFullDiskIsStoredWhollyOrNotAtAll) {
    store().set("a", 1);
    Numbers batch{{"a", 2}};
    for (int i = 0; i < 2000; ++i) batch["key" + std::to_string(i)] = i;
    {
        // Enough for the small file with its one row, but far too little for 2001 entries, so the
        // batch fails partway. The old value of a must then be back both in the store and in the
        // file.
        const FileSizeLimit limit(20'000);
        EXPECT_FALSE(store().updateProperties(batch));
    }
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("[DB] exeSql failed")));
    EXPECT_EQ(store().getAll(), Json({{"a", 1}}));
    EXPECT_THAT(runSql(path, "SELECT * FROM properties"), ElementsAre("a|1|"));

    EXPECT_TRUE(store().updateProperties(batch));
    restartEngine();
    EXPECT_EQ(store().getAll(), Json(batch));
}

TEST_F(PropertiesTest, AFileThatWasLockedAtTheStartLosesNothing) {
    store().updateProperties(Numbers{{"coin", 500}, {"hint", 40}});
    restartEngine();
    {
        UserPropertyDB other;
        // The lock is taken before the store is used again after the restart, so the store has to
        // open a file that it cannot read.
        other.execSql("BEGIN EXCLUSIVE");
        EXPECT_EQ(store().getInt("coin"), 0);
        // While the rows are unreadable, the store does not claim that a key is missing. A caller
        // that went by such a claim would write starting values over the real ones.
        EXPECT_TRUE(store().isExist("hint"));
        EXPECT_FALSE(store().isEmpty());
    }
    // As a caller would who believed that 0.
    EXPECT_FALSE(store().updateProperties(Numbers{{"coin", 10}}));
    EXPECT_THAT(log.takeErrors(), Not(IsEmpty()));
    EXPECT_THAT(javaCalls("onFirebaseEvent"), Contains(Json::array({"Prop_db_check_error"})));

    // The refused batch left 500 in the file, and the add now works from that: 500 + 10 = 510.
    store().add("coin", 10);
    store().set("hint", 39);
    EXPECT_THAT(runSql(path, "SELECT * FROM properties ORDER BY key"), ElementsAre("coin|510|", "hint|39|"));
}

TEST_F(PropertiesTest, ADamagedFileKeepsWhatCanBeReadAndTakesWritesAgain) {
    // The file's three pages hold the schema, the rows and their index.
    constexpr size_t kPage = 4096;
    const Json stored = {{"coin", 500}, {"name", "Ada"}};
    store().set("coin", 500);
    store().set("name", "Ada");
    const std::string whole = Files::shared().readText(path).value();
    const std::string noise(kPage, 'x');

    // Cutting the end off harms only the index, so both rows can still be read. Noise over the
    // second page destroys the rows themselves, and nothing is left.
    const struct {
        const char* damage;
        std::string content;
        Json left;
    } cases[] = {
        {"a few bytes short", whole.substr(0, whole.size() - 5), stored},
        {"a page short", whole.substr(0, 2 * kPage), stored},
        {"noise for rows", whole.substr(0, kPage) + noise + whole.substr(2 * kPage), nullptr},
        {"only noise", noise, nullptr},
    };
    for (const auto& [damage, content, left] : cases) {
        SCOPED_TRACE(damage);
        // The restart comes before the write and the store is not touched in between, so that it
        // meets the damaged content when it opens.
        restartEngine();
        Files::shared().write(path, asBytes(content));

        EXPECT_EQ(store().getAll(), left);
        EXPECT_TRUE(store().add("coin", 1));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("[DB] damaged file")));
        EXPECT_THAT(runSql(path, "PRAGMA integrity_check"), ElementsAre("ok"));
        // The damaged content is kept beside the new file, byte for byte.
        EXPECT_EQ(Files::shared().readText(path + ".damaged"), content);
    }
}

TEST_F(PropertiesTest, ARepairThatFindsNoRoomWaitsForTheNextStart) {
    store().set("coin", 500);
    restartEngine();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 5);
    {
        // More than one page of 4096 bytes but less than two, so a rebuilt database cannot fit.
        const FileSizeLimit limit(5000);
        // Asking for the store is enough to open the file and set off the repair.
        store();
    }
    restartEngine();
    EXPECT_EQ(store().getInt("coin"), 500);
    // One error for each start. The 500 read above shows that the failed repair left the original
    // rows in place.
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("[DB] damaged file")).Times(2));
}

TEST_F(PropertiesTest, ATimeKeepsAll64BitsAndAnOlderBuildsRowsReadTheSame) {
    constexpr int64_t k2040 = 2'222'222'222;
    // This first use also creates the table that the statement below inserts into.
    EXPECT_TRUE(store().isEmpty());
    runSql(path, "INSERT INTO properties (key, int_value) VALUES('old', -2147483648)");
    restartEngine();
    store().set("time", k2040);
    store().set("lives", 1, k2040);
    restartEngine();

    EXPECT_EQ(store().getInt("old"), INT_MIN);
    EXPECT_EQ(store().getInt64("time"), k2040);
    EXPECT_EQ(store().getInt("time"), 0) << "an int cannot hold it";
    EXPECT_THAT(runSql(path, "SELECT int_value FROM properties WHERE key='time'"), ElementsAre("2222222222"));
    EXPECT_EQ(store().getString("lives"), R"([{"c":1,"t":2222222222}])");
    EXPECT_EQ(store().getTimeLimitedValue("lives", k2040), 1);
}

TEST_F(PropertiesTest, CountersThatExpireSoonestComeFirstAndGoWhenTheirTimeHasPassed) {
    using Counters = std::vector<TimeLimitedValue>;
    const int soon = static_cast<int>(Clock::shared().now()) + 10;
    const int later = soon + 100;
    store().set("lives", 3, -1);
    EXPECT_EQ(store().getString("lives"), R"([{"c":3,"t":-1}])");
    store().set("lives", 4, later);
    store().addTimeLimitedProperty("lives", 1, soon);
    // Counters with the same time are merged, 1 + 1 = 2, whereas set replaces the count for its
    // time.
    store().addTimeLimitedProperty("lives", 1, soon);

    // A counter still holds in the very second of its time and is gone one second later. The time
    // -1 never passes and sorts last, although it is the smallest number.
    Clock::shared().advance(10);
    EXPECT_EQ(store().getTimeLimitedProperty("lives"), (Counters{{2, soon}, {4, later}, {3, -1}}));
    Clock::shared().advance(1);
    EXPECT_EQ(store().getFirstTimeLimitedValue("lives"), (TimeLimitedValue{4, later}));
    EXPECT_EQ(store().getTimeLimitedTotalCount("lives"), 7);

    store().set("lives", 0, later);
    // A count of 0 removes the entry with a time, but the one without a limit stays as 0.
    store().set("lives", 0, -1);
    EXPECT_EQ(store().getString("lives"), R"([{"c":0,"t":-1}])");

    // Odd entries are read as far as possible: true counts as 1, 2.9 as 2, an unusable time as -1,
    // and a bare number as a count of 0.
    store().set("odd", R"([{"c":true},{"c":2.9,"t":"x"},7])");
    EXPECT_EQ(store().getTimeLimitedProperty("odd"), (Counters{{1, -1}, {2, -1}, {0, -1}}));
    store().set("odd", "[{");
    EXPECT_THAT(store().getTimeLimitedProperty("odd"), IsEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Invalid json")));
}

}  // namespace
}  // namespace tests
