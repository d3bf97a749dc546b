/*
 * Opens a connection of its own for each call, runs the statements and collects their rows as
 * text.
 */
#include "tests/support/Databases.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/Owned.h"

namespace tests {

std::vector<std::string> runSql(const std::string& path, const std::string& statements) {
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    const engine::Owned<sqlite3, sqlite3_close> connection(opened);

    std::vector<std::string> rows;
    const auto addRow = [](void* list, int count, char** columns, char**) {
        std::string& row = static_cast<std::vector<std::string>*>(list)->emplace_back();
        // A NULL column becomes empty text, so the row 1, NULL, 'a' gives "1||a", the same as with
        // an empty string.
        for (int i = 0; i < count; ++i) row.append(i > 0 ? "|" : "").append(columns[i] ? columns[i] : "");
        return 0;
    };
    if (sqlite3_exec(opened, statements.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
        // The exception copies the message before unwinding closes the connection that owns it.
        throw std::runtime_error(sqlite3_errmsg(opened));
    }
    return rows;
}

}  // namespace tests
