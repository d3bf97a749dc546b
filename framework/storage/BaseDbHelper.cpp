/*
 * Opens a SQLite file, brings its schema to the expected version and runs statements on it. A
 * statement goes through `prepare`, `bindArg` and `run`, and a failure in these ends in `fail`,
 * which also marks a running transaction as failed. From then on `run` refuses further statements,
 * COMMIT included, and `transaction` rolls back. The upgrade is itself such a transaction, so
 * `prepare` can try it again later.
 */
#include "framework/storage/BaseDbHelper.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cassert>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/AppHooks.h"
#include "framework/storage/DataRef.h"
#include "framework/text/Format.h"

namespace qelvar {

BaseDbHelper::~BaseDbHelper() {
    disconnect();
}

void BaseDbHelper::open(const std::string& name) {
    const std::string path = engine::Files::shared().writablePath() + name;
    if (!connect(path)) return;
    if (isDamaged()) {
        rebuild(path);
        if (!connect(path)) return;
    }

    _isAtVersion = bringToVersion();
}

bool BaseDbHelper::bringToVersion() {
    return transaction([this] {
        const int stored = getVersion();
        if (stored == 0) {
            createTables();
        } else {
            updateTables(stored);
        }
        // Written in the same transaction as the tables, so a rollback undoes both and the next
        // attempt starts from the same stored version.
        if (stored != _version) setVersion(_version);
    });
}

bool BaseDbHelper::connect(const std::string& path) {
    disconnect();
    // SQLite usually hands over a connection even when opening fails, so it stays in `_connection`
    // until `disconnect` closes it.
    const int result = sqlite3_open(path.c_str(), &_connection);
    if (result == SQLITE_OK) return true;

    engine::logError("failed to open db");
    reportError("open", std::to_string(result));
    return false;
}

void BaseDbHelper::disconnect() {
    // The pointer is cleared as it is closed, so a second call, such as the destructor's, closes
    // null, which SQLite ignores.
    sqlite3_close(std::exchange(_connection, nullptr));
}

int BaseDbHelper::getVersion() {
    return queryInt("PRAGMA user_version;");
}

void BaseDbHelper::setVersion(int version) {
    // A pragma takes no bound parameters.
    execSql(formatText("PRAGMA user_version = %d;", version));
}

bool BaseDbHelper::transaction(const std::function<void()>& statements) {
    assert(_transaction == Transaction::None);
    if (!execSql("BEGIN")) return false;

    _transaction = Transaction::Running;
    statements();
    // After a failed statement `run` refuses this too, so `committed` is false and the transaction
    // is still open for the ROLLBACK below.
    const bool committed = execSql("COMMIT");
    _transaction = Transaction::None;

    // The state has to be back at `None` by now, or `run` would refuse the ROLLBACK as well. If
    // SQLite has already rolled back by itself, autocommit is on again and there is nothing to
    // undo.
    if (!sqlite3_get_autocommit(_connection)) execSql("ROLLBACK");
    return committed;
}

sqlite3_stmt* BaseDbHelper::prepare(const std::string& sql) {
    // Tables that a full disk kept from being made or upgraded at the start are, before the next statement.
    if (!_isAtVersion && !_isBringingToVersion && _transaction == Transaction::None) {
        // The statements of `bringToVersion` come through here as well. The flag keeps its BEGIN,
        // which is prepared before the transaction is marked as running, from starting the upgrade
        // again without end.
        _isBringingToVersion = true;
        _isAtVersion = bringToVersion();
        _isBringingToVersion = false;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        engine::logError("[DB] prepare failed: %s", sqlite3_errmsg(_connection));
        engine::logError("[DB] sql: %s", sql.c_str());
        fail("prepare");
    }
    return statement;
}

bool BaseDbHelper::run(sqlite3_stmt* statement) {
    // After some errors, those of a read too, SQLite rolls back by itself and would commit what follows
    // singly.
    if (_transaction == Transaction::Running && sqlite3_get_autocommit(_connection)) {
        _transaction = Transaction::Failed;
    }
    if (!statement || _transaction == Transaction::Failed) return false;

    // The result can be dropped, because the reset returns the error of this step, and SQLITE_OK
    // after a row or a normal end. The reset also makes the statement ready to be bound and run
    // again.
    sqlite3_step(statement);
    if (sqlite3_reset(statement) == SQLITE_OK) return true;

    engine::logError("[DB] exeSql failed: %s", sqlite3_errmsg(_connection));
    fail("exeSql");
    return false;
}

void BaseDbHelper::bindArg(sqlite3_stmt* statement, int index, int value) {
    checkBind(sqlite3_bind_int(statement, index, value), index, "bindInt");
}

void BaseDbHelper::bindArg(sqlite3_stmt* statement, int index, int64_t value) {
    checkBind(sqlite3_bind_int64(statement, index, value), index, "bindInt");
}

void BaseDbHelper::bindArg(sqlite3_stmt* statement, int index, const std::string& text) {
    const int size = static_cast<int>(text.size());
    // SQLITE_TRANSIENT makes SQLite copy the text, since the argument may be gone before the
    // cursor takes its first step.
    checkBind(sqlite3_bind_text(statement, index, text.data(), size, SQLITE_TRANSIENT), index, "bindText");
}

void BaseDbHelper::bindArg(sqlite3_stmt* statement, int index, const engine::Bytes& bytes) {
    const int size = static_cast<int>(bytes.size());
    checkBind(sqlite3_bind_blob(statement, index, bytes.data(), size, SQLITE_TRANSIENT), index, "bindBlob");
}

void BaseDbHelper::bindArg(sqlite3_stmt* statement, int index, const DataRef* data) {
    bindArg(statement, index, data->bytes());
}

void BaseDbHelper::checkBind(int result, int index, const char* errorType) {
    if (result == SQLITE_OK) return;
    engine::logError("bind %d arg failed: %s", index, sqlite3_errmsg(_connection));
    fail(errorType);
}

void BaseDbHelper::fail(const char* errorType) {
    // Outside a transaction the state stays `None`, so one failure does not block the statements
    // after it.
    if (_transaction == Transaction::Running) _transaction = Transaction::Failed;
    reportError(errorType, sqlite3_errmsg(_connection));
}

void BaseDbHelper::reportError(const std::string& type, const std::string& err) {
    app::reportEvent("Db_error", {{"type", type}, {"err", err}});
}

}  // namespace qelvar
