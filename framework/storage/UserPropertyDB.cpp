/*
 * Keeps the rows of one SQL table and mirrors them in a JSON object in memory. The constructor
 * loads all rows, and a number read or a single write looks up its key again if the mirror lacks
 * it. Writes meet in `write`, which picks insert or update by what the mirror holds and runs the
 * batch in one transaction. The mirror changes only after that has succeeded, so the two stay in
 * step.
 */
#include "framework/storage/UserPropertyDB.h"

#include <nlohmann/json.hpp>

#include "framework/util/Numbers.h"

namespace qelvar {

namespace {

constexpr int kSchemaVersion = 1;

constexpr char kInsertInt[] = "INSERT INTO properties (key, int_value) VALUES(?,?)";
/// A text left in the row would hide the number at the next start.
constexpr char kUpdateInt[] = "UPDATE properties SET int_value=?, string_value=NULL WHERE key=?";

}  // namespace

// The mirror starts as JSON null and becomes an object with the first row put into it. The file
// has to be open before the rows can be read.
UserPropertyDB::UserPropertyDB() : BaseDbHelper(kSchemaVersion), _cache(std::make_unique<Json>()) {
    open("properties.db");
    loadProperties();
}

// Defined here, where the full JSON header is included, because deleting the mirror needs the
// complete type.
UserPropertyDB::~UserPropertyDB() = default;

void UserPropertyDB::createTables() {
    execSql(
        "CREATE TABLE IF NOT EXISTS properties "
        "(key TEXT NOT NULL,int_value INTEGER,string_value TEXT,PRIMARY KEY(key));");
}

void UserPropertyDB::loadProperties() {
    cacheRows(*query("SELECT key, int_value, string_value FROM properties"));
}

void UserPropertyDB::loadIfMissing(const std::string& key) {
    if (_cache->contains(key)) return;
    cacheRows(*query("SELECT key, int_value, string_value FROM properties WHERE key=?", key));
}

// The text column decides: a row with a text is cached as that text, even if it also has a number.
// Only a NULL text lets the number through.
void UserPropertyDB::cacheRows(Cursor& rows) {
    while (rows.next()) {
        (*_cache)[rows.getString(0)] = rows.isNullText(2) ? Json(rows.getInt64(1)) : Json(rows.getString(2));
    }
}

bool UserPropertyDB::isKeyExist(const std::string& key) {
    const auto count = query("SELECT COUNT(*) FROM properties WHERE key=?", key);
    return !count->next() || count->getInt(0) > 0;
}

// A row that could not be read is not in the cache, so it is inserted, which fails: a value worked out from
// the 0 of a failed read never replaces the real one.
template <class Value>
bool UserPropertyDB::write(const std::map<std::string, Value>& values, const char* insertSql,
                           const char* updateSql) {
    if (values.empty()) return true;

    const bool stored = transaction([&] {
        for (const auto& [key, value] : values) {
            // The two statements bind in opposite order: the update takes the value first, the
            // insert the key. The first failure ends the batch.
            if (!(_cache->contains(key) ? execSql(updateSql, value, key) : execSql(insertSql, key, value)))
                return;
        }
    });
    if (!stored) return false;

    // Comes after the transaction, so a failed batch leaves no value in memory that the file
    // lacks.
    for (const auto& [key, value] : values) (*_cache)[key] = value;
    return true;
}

int UserPropertyDB::getIntValue(const std::string& key) {
    loadIfMissing(key);
    return opt(*_cache, key, 0);
}

int64_t UserPropertyDB::getInt64Value(const std::string& key) {
    loadIfMissing(key);
    return opt<int64_t>(*_cache, key, 0);
}

bool UserPropertyDB::setIntValue(const std::string& key, int64_t value) {
    // Without this lookup, a row that the first load missed would be inserted again and clash with
    // the primary key.
    loadIfMissing(key);
    return write(std::map<std::string, int64_t>{{key, value}}, kInsertInt, kUpdateInt);
}

bool UserPropertyDB::addIntValue(const std::string& key, int amount) {
    return updateIntValues({{key, cappedSum(getIntValue(key), amount)}});
}

bool UserPropertyDB::updateIntValues(const std::map<std::string, int>& values) {
    return write(values, kInsertInt, kUpdateInt);
}

std::string UserPropertyDB::queryString(const std::string& key) {
    const auto row = query("SELECT string_value FROM properties WHERE key=?", key);
    return row->next() ? row->getString(0) : std::string();
}

std::string UserPropertyDB::getStringValue(const std::string& key) {
    // Unlike the number getters, a miss is answered from the file and not added to the mirror.
    return _cache->contains(key) ? opt(*_cache, key, "") : queryString(key);
}

bool UserPropertyDB::setStringValue(const std::string& key, const std::string& value) {
    loadIfMissing(key);
    return updateStringValues({{key, value}});
}

bool UserPropertyDB::updateStringValues(const std::map<std::string, std::string>& values) {
    // The update may leave an old number in the row. That does no harm, since `cacheRows` prefers
    // the text.
    return write(values, "INSERT INTO properties (key, string_value) VALUES(?,?)",
                 "UPDATE properties SET string_value=? WHERE key=?");
}

void UserPropertyDB::clearData() {
    execSql("DELETE FROM properties");
    *_cache = nullptr;
}

}  // namespace qelvar
