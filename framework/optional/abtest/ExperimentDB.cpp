/*
 * Keeps the A/B test data in four SQL tables: experiments, apply_list, puzzles and prefs. An
 * experiment is written in full once, by insertExperiment, and later just its state changes;
 * queryOngoingExperiment rebuilds the unfinished ones from their rows. Its level-to-puzzle map
 * travels as one MessagePack blob through encodeConf and decodeConf, which must agree on the
 * format. Puzzle bytes have a table of their own, keyed by puzzle id, so experiments and
 * replacements can share them.
 */
#include "framework/optional/abtest/ExperimentDB.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/core/Singleton.h"
#include "framework/optional/abtest/Join.h"
#include "framework/storage/DataRef.h"
#include "framework/util/Json.h"

namespace qelvar {

namespace {

constexpr int kSchemaVersion = 1;
constexpr char kFileName[] = "abtesting.db";

constexpr char kApplyListInsert[] = "INSERT OR REPLACE INTO apply_list(idx, puzzle_id) VALUES";
// The longest pair, with both numbers at -2147483648, takes 26 characters and a closing null, so
// it fits.
constexpr size_t kPairTextSize = 32;

/// [[level, puzzle id], ...] as MessagePack.
engine::Bytes encodeConf(const std::unordered_map<int, int>& puzzles) {
    Json pairs = Json::array();
    for (const auto& [level, puzzleId] : puzzles) pairs.push_back({level, puzzleId});
    return toMsgPack(pairs);
}

/// A blob that is not such a list gives no puzzles: the experiment then runs with the default ones.
std::unordered_map<int, int> decodeConf(const uint8_t* bytes, int length) {
    std::unordered_map<int, int> puzzles;
    if (!bytes || length <= 0) return puzzles;
    const Json pairs = parseMsgPack({bytes, static_cast<size_t>(length)});
    for (const Json& pair : elements(pairs)) {
        const std::vector<int> numbers = listOf<int>(pair);
        // An entry that does not give exactly two numbers is skipped, and the other pairs still
        // count.
        if (numbers.size() == 2) puzzles[numbers[0]] = numbers[1];
    }
    return puzzles;
}

}  // namespace

ExperimentDB& ExperimentDB::shared() {
    return engine::singleton<ExperimentDB>();
}

ExperimentDB::ExperimentDB() : BaseDbHelper(kSchemaVersion) {
    // Called from this constructor's body, so virtual calls that open makes reach this class's
    // createTables and updateTables.
    open(kFileName);
}

void ExperimentDB::createTables() {
    execSql(
        "CREATE TABLE IF NOT EXISTS experiments (id INTEGER NOT NULL PRIMARY KEY,name TEXT,start INTEGER NOT "
        "NULL,end INTEGER NOT NULL,groupName TEXT NOT NULL,conf BLOB,state INTEGER NOT NULL DEFAULT 0);");
    execSql(
        "CREATE TABLE IF NOT EXISTS apply_list (idx INTEGER NOT NULL PRIMARY KEY,puzzle_id INTEGER NOT "
        "NULL);");
    execSql("CREATE TABLE IF NOT EXISTS puzzles (id INTEGER NOT NULL PRIMARY KEY,data BLOB);");
    execSql("CREATE TABLE IF NOT EXISTS prefs (k TEXT NOT NULL PRIMARY KEY,v INTEGER NOT NULL DEFAULT 0);");
}

void ExperimentDB::insertExperiment(const Experiment& experiment) {
    execSql("INSERT INTO experiments (id, name, start, end, groupName, conf, state) VALUES (?,?,?,?,?,?,?)",
            experiment.id, experiment.name, experiment.scopeMin, experiment.scopeMax, experiment.groupName,
            encodeConf(experiment.puzzles), experiment.state);
}

void ExperimentDB::queryOngoingExperiment(std::vector<engine::RefPtr<Experiment>>& experiments) {
    const auto rows =
        query("SELECT id, name, start, end, groupName, conf, state  FROM experiments WHERE state < ?",
              static_cast<int>(Experiment::FINISHED));
    // The column numbers below follow the order of the SELECT list, so the two must change
    // together.
    while (rows->next()) {
        auto experiment = engine::makeRef<Experiment>();
        experiment->id = rows->getInt(0);
        experiment->name = rows->getString(1);
        experiment->scopeMin = rows->getInt(2);
        experiment->scopeMax = rows->getInt(3);
        experiment->groupName = rows->getString(4);
        int length = 0;
        const uint8_t* conf = rows->getBlob(5, length);
        // The pairs are copied out here, so nothing refers to the row's blob once the loop moves
        // on.
        experiment->puzzles = decodeConf(conf, length);
        experiment->state = rows->getInt(6);
        experiments.push_back(std::move(experiment));
    }
}

bool ExperimentDB::updateExperimentState(const Experiment& experiment) {
    return execSql("UPDATE experiments SET state=? WHERE id=? ", experiment.state, experiment.id);
}

// Only integers go into the text, so nothing that the server sends can change what it does.
void ExperimentDB::insertApplyList(const std::map<int, int>& levelToPuzzle) {
    if (levelToPuzzle.empty()) return;
    std::string sql = kApplyListInsert;
    for (const auto& [level, puzzleId] : levelToPuzzle) {
        // The opening text ends in VALUES, so the first pair gets no comma and each later one
        // does: levels 3 and 5 with puzzles 70 and 91 give "VALUES(3, 70),(5, 91)".
        if (sql.ends_with(')')) sql += ",";
        char pair[kPairTextSize];
        std::snprintf(pair, sizeof pair, "(%d, %d)", level, puzzleId);
        sql += pair;
    }
    execSql(sql);
}

int ExperimentDB::queryAppliedPuzzleId(int level) {
    return queryInt("SELECT puzzle_id FROM apply_list WHERE idx=?", level);
}

void ExperimentDB::queryApplyList(int fromLevel, std::unordered_map<int, int>& levelToPuzzle) {
    const auto rows = query("SELECT idx, puzzle_id FROM apply_list WHERE idx>=?", fromLevel);
    while (rows->next()) levelToPuzzle[rows->getInt(0)] = rows->getInt(1);
}

void ExperimentDB::insertPuzzle(int puzzleId, const DataRef* data) {
    execSql("INSERT INTO puzzles(id, data) VALUES(?, ?)", puzzleId, data);
}

bool ExperimentDB::isPuzzleCached(int puzzleId) {
    return queryInt("SELECT COUNT(1) FROM puzzles WHERE id=?", puzzleId) > 0;
}

bool ExperimentDB::isPuzzleCached(const std::vector<int>& puzzleIds) {
    // Needs no query: an experiment without downloads counts as complete.
    if (puzzleIds.empty()) return true;
    // COUNT counts rows, and a puzzle has one row however often its id is listed. For 7, 7, 9 the
    // query gives 2 when all are stored, which matches the set's size and not the list's.
    const std::set<int> distinct(puzzleIds.begin(), puzzleIds.end());
    const std::string sql =
        "SELECT COUNT(1) FROM puzzles WHERE id IN (" + join(puzzleIds.begin(), puzzleIds.end(), ",") + ")";
    return queryInt(sql) == std::ssize(distinct);
}

DataRef* ExperimentDB::queryPuzzleData(int puzzleId) {
    const auto rows = query("SELECT data FROM puzzles WHERE id=?", puzzleId);
    if (!rows->next()) return nullptr;
    int length = 0;
    const uint8_t* bytes = rows->getBlob(0, length);
    // A row whose blob is null gives empty data, not a null result, so callers can tell it from a
    // puzzle with no row. The bytes are copied because they belong to the row.
    return DataRef::copy({bytes, bytes ? static_cast<size_t>(length) : 0});
}

bool ExperimentDB::removePuzzle(int puzzleId) {
    return execSql("DELETE FROM puzzles WHERE id=?", puzzleId);
}

int ExperimentDB::queryPrefs(const std::string& key) {
    return queryInt("SELECT v FROM prefs WHERE k=?", key);
}

void ExperimentDB::updatePrefs(const std::string& key, int value) {
    // One statement serves both the first write of a key and later ones, as the key is the table's
    // primary key.
    execSql("INSERT OR REPLACE INTO prefs(k, v) VALUES (?, ?)", key, value);
}

}  // namespace qelvar
