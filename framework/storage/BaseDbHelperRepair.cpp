#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/io/Files.h"
#include "framework/storage/BaseDbHelper.h"

namespace qelvar {

namespace {

using Connection = engine::Owned<sqlite3, sqlite3_close>;

/// For a file that is expected to fail: nothing is reported.
Cursor queryQuietly(sqlite3* connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    return Cursor(statement);
}

Connection openDamaged(const std::string& path) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    // Without this, nothing is read from a file that is shorter than its header says.
    queryQuietly(connection, "PRAGMA writable_schema = ON").next();
    return Connection(connection);
}

std::string insertSql(const std::string& table, int columnCount) {
    std::string values = "?";
    for (int column = 1; column < columnCount; ++column) values += ",?";
    return "INSERT OR IGNORE INTO " + table + " VALUES(" + values + ")";
}

}  // namespace

bool BaseDbHelper::isDamaged() {
    Cursor verdict = queryQuietly(_connection, "PRAGMA integrity_check(1)");
    if (verdict.next()) return verdict.getString(0) != "ok";

    // A file that is merely locked or out of reach is not damaged.
    const int error = sqlite3_errcode(_connection);
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
}

void BaseDbHelper::rebuild(const std::string& path) {
    engine::logError("[DB] damaged file: %s", path.c_str());
    reportError("open", std::to_string(SQLITE_CORRUPT));

    // The new file takes the name only once it is whole, so it needs no journal on the disk.
    const std::string rebuiltPath = engine::Files::temporaryPathFor(path);
    const bool rebuilt = connect(rebuiltPath) && execSql("PRAGMA journal_mode = MEMORY") && transaction([&] {
                             createTables();
                             copyReadableRows(path);
                             setVersion(_version);
                         });
    disconnect();

    auto& files = engine::Files::shared();
    const auto damaged = files.read(path);
    const bool replaced =
        rebuilt && damaged && files.write(path + ".damaged", *damaged) && files.rename(rebuiltPath, path);
    if (!replaced) files.remove(rebuiltPath);
}

void BaseDbHelper::copyReadableRows(const std::string& damagedPath) {
    const Connection damaged = openDamaged(damagedPath);
    // These are the names that `createTables` has just used, never any from the damaged file.
    for (const auto tables = query("SELECT name FROM sqlite_master WHERE type='table'"); tables->next();) {
        const std::string table = tables->getString(0);
        const int columnCount = query("SELECT * FROM " + table)->getCount();
        const Cursor insert(prepare(insertSql(table, columnCount)));

        for (Cursor rows = queryQuietly(damaged.get(), "SELECT * FROM " + table); rows.next();) {
            for (int column = 0; column < columnCount; ++column) {
                sqlite3_bind_value(insert.statement(), column + 1,
                                   sqlite3_column_value(rows.statement(), column));
            }
            if (!run(insert.statement())) return;
        }
    }
}

}  // namespace qelvar
