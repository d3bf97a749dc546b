#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Bytes.h"
#include "framework/storage/Cursor.h"

struct sqlite3;

namespace qelvar {

class DataRef;

/// One SQLite file in the writable folder, whose tables a subclass makes and upgrades. Values reach a
/// statement as arguments, bound to its "?" in order. Nothing throws: a failure is logged, is reported as the
/// event "Db_error", and gives false, 0 or no rows. Engine thread only.
class BaseDbHelper {
public:
    /// `version` is that of the schema which the subclass expects.
    explicit BaseDbHelper(int version) : _version(version) {}
    virtual ~BaseDbHelper();

    BaseDbHelper(const BaseDbHelper&) = delete;
    BaseDbHelper& operator=(const BaseDbHelper&) = delete;

    /// Brings the file to the expected version, wholly or not at all; when it cannot, as on a full disk, it
    /// tries again before each later statement. A damaged file might never take another write, so it is
    /// rebuilt from the rows that can still be read; a copy stays, its name ending in ".damaged".
    void open(const std::string& name);

    /// The version that is stored in the file; 0 for a new one.
    int getVersion();
    void setVersion(int version);

    /// Runs one statement, and reads no rows.
    template <class... Args>
    bool execSql(const std::string& sql, const Args&... args) {
        return run(query(sql, args...)->statement());
    }

    /// Never null.
    template <class... Args>
    std::unique_ptr<Cursor> query(const std::string& sql, const Args&... args) {
        auto cursor = std::make_unique<Cursor>(prepare(sql));
        [[maybe_unused]] int index = 0;
        if (cursor->statement()) (bindArg(cursor->statement(), ++index, args), ...);
        return cursor;
    }

    /// The first column of the first row, or 0.
    template <class... Args>
    int queryInt(const std::string& sql, const Args&... args) {
        const auto cursor = query(sql, args...);
        return cursor->next() ? cursor->getInt(0) : 0;
    }

    /// Stores all that `statements` writes, or, if one of them fails or the process is killed, none of it.
    /// Transactions do not nest.
    bool transaction(const std::function<void()>& statements);

    static void reportError(const std::string& type, const std::string& err);

protected:
    // Both run inside a transaction.
    virtual void createTables() = 0;
    /// Called for every file that has a version, even the expected one or a higher.
    virtual void updateTables(int oldVersion) = 0;

private:
    enum class Transaction { None, Running, Failed };

    bool connect(const std::string& path);
    bool bringToVersion();
    void disconnect();

    // In BaseDbHelperRepair.cpp.
    bool isDamaged();
    /// Leaves the file as it is on failure, and the helper disconnected in any case.
    void rebuild(const std::string& path);
    void copyReadableRows(const std::string& damagedPath);

    /// Null on failure.
    sqlite3_stmt* prepare(const std::string& sql);
    bool run(sqlite3_stmt* statement);

    void bindArg(sqlite3_stmt* statement, int index, int value);
    void bindArg(sqlite3_stmt* statement, int index, int64_t value);
    void bindArg(sqlite3_stmt* statement, int index, const std::string& text);
    void bindArg(sqlite3_stmt* statement, int index, const engine::Bytes& bytes);
    void bindArg(sqlite3_stmt* statement, int index, const DataRef* data);
    void checkBind(int result, int index, const char* errorType);

    /// Reports the connection's latest error.
    void fail(const char* errorType);

    const int _version;
    sqlite3* _connection = nullptr;
    Transaction _transaction = Transaction::None;
    /// False while the tables still wait for `bringToVersion`.
    bool _isAtVersion = true;
    bool _isBringingToVersion = false;
};

}  // namespace qelvar
