/*
 * Keeps the game modes' counters and finish times in three SQLite tables, one row per id. Each
 * write first looks for the row with hasRow and then updates it or inserts it, so no row has to be
 * prepared before the first count. Single values are read by id, while the bulk reads go through
 * readPairs into a map that the caller owns. The tables are made by createTables and updateTables,
 * which have to agree on the schema that kSchemaVersion numbers.
 */
#include "Classes/model/player/DbHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

namespace {

// A new table needs a higher number here, a line in createTables and a step in updateTables.
constexpr int kSchemaVersion = 3;

constexpr char kCreateChallenges[] =
    "CREATE TABLE IF NOT EXISTS challenge_status "
    "(challenge_id INTEGER PRIMARY KEY,start_count INTEGER DEFAULT 0,finish_count INTEGER DEFAULT 0);";
constexpr char kCreateCollections[] =
    "CREATE TABLE IF NOT EXISTS collection_status "
    "(collection_id INTEGER PRIMARY KEY,visit_puzzle_count INTEGER DEFAULT 0);";
constexpr char kCreateEventTasks[] =
    "CREATE TABLE IF NOT EXISTS event_task_status (event_id INTEGER PRIMARY KEY,finish_at INTEGER DEFAULT "
    "0);";

constexpr char kSelectStartCount[] = "SELECT start_count FROM challenge_status WHERE challenge_id=?";
constexpr char kSelectFinishTime[] = "SELECT finish_at FROM event_task_status WHERE event_id=?";

// The query must select the id first and the value second. An entry already in the map under the
// same id is overwritten.
void readPairs(qelvar::Cursor& rows, std::map<int, int>& pairs) {
    while (rows.next()) pairs[rows.getInt(0)] = rows.getInt(1);
}

}  // namespace

DbHelper& DbHelper::shared() {
    return engine::singleton<DbHelper>();
}

DbHelper::DbHelper() : BaseDbHelper(kSchemaVersion) {
    // Opened here and not in the base constructor, because the overrides of createTables and
    // updateTables cannot be reached until the base part is built.
    open("game.db");
}

void DbHelper::createTables() {
    execSql(kCreateChallenges);
    execSql(kCreateCollections);
    execSql(kCreateEventTasks);
}

// The steps add up: from version 1 both tables are created, from version 2 only the event tasks.
void DbHelper::updateTables(int oldVersion) {
    if (oldVersion < 2) execSql(kCreateCollections);
    if (oldVersion < 3) execSql(kCreateEventTasks);
}

// Tells a missing row from a stored 0, which queryInt cannot do.
bool DbHelper::hasRow(const char* selectSql, int id) {
    return query(selectSql, id)->next();
}

// Starts and finishes share a row, so it may exist already because of a finish. An insert leaves
// the other counter at its default of 0, and an update does not touch it.
void DbHelper::addChallengeStartCount(int challengeId) {
    if (hasRow(kSelectStartCount, challengeId)) {
        execSql("UPDATE challenge_status SET start_count=start_count+1 WHERE challenge_id=?", challengeId);
    } else {
        execSql("INSERT INTO challenge_status(challenge_id, start_count) VALUES(?,?)", challengeId, 1);
    }
}

int DbHelper::queryChallengeStartCount(int challengeId) {
    return queryInt(kSelectStartCount, challengeId);
}

void DbHelper::addChallengeFinishCount(int challengeId) {
    if (hasRow("SELECT finish_count FROM challenge_status WHERE challenge_id=?", challengeId)) {
        execSql("UPDATE challenge_status SET finish_count=finish_count+1 WHERE challenge_id=?", challengeId);
    } else {
        execSql("INSERT INTO challenge_status(challenge_id, finish_count) VALUES(?,?)", challengeId, 1);
    }
}

void DbHelper::queryAllChallengeFinishCount(std::map<int, int>& counts) {
    readPairs(*query("SELECT challenge_id, finish_count FROM challenge_status"), counts);
}

void DbHelper::setVisitPuzzleCount(int collectionId, int count) {
    if (hasRow("SELECT visit_puzzle_count FROM collection_status WHERE collection_id=?", collectionId)) {
        execSql("UPDATE collection_status SET visit_puzzle_count=? WHERE collection_id=?", count,
                collectionId);
    } else {
        execSql("INSERT INTO collection_status(collection_id, visit_puzzle_count) VALUES(?,?)", collectionId,
                count);
    }
}

void DbHelper::queryVisitPuzzleCount(std::map<int, int>& counts) {
    readPairs(*query("SELECT collection_id, visit_puzzle_count FROM collection_status"), counts);
}

std::time_t DbHelper::setEventTaskFinished(int eventId) {
    // Read once, so that the stored and the returned time are the same.
    const std::time_t now = engine::Clock::shared().now();
    if (hasRow(kSelectFinishTime, eventId)) {
        execSql("UPDATE event_task_status SET finish_at=? WHERE event_id=?", now, eventId);
    } else {
        execSql("INSERT INTO event_task_status(event_id, finish_at) VALUES(?,?)", eventId, now);
    }
    return now;
}

std::time_t DbHelper::queryEventTaskFinished(int eventId) {
    const auto row = query(kSelectFinishTime, eventId);
    // Read as 64 bits, since seconds since the epoch outgrow an int in 2038.
    return row->next() ? row->getInt64(0) : 0;
}

void DbHelper::clearData() {
    execSql("DELETE FROM challenge_status");
    execSql("DELETE FROM collection_status");
    execSql("DELETE FROM event_task_status");
}
