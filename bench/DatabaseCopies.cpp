/*
 * Copies database files, opens each copy with SQLite and replays traced statements there, so that
 * the originals stay unchanged. The original path, kept beside the connection, routes each
 * statement to its copy.
 */
#include "bench/DatabaseCopies.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace bench {

DatabaseCopies::DatabaseCopies(const std::vector<std::string>& files, const std::string& folder) {
    for (const std::string& file : files) {
        const std::string copy = folder + std::filesystem::path(file).filename().string();
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        Copy& opened = _copies.emplace_back(Copy{.original = file});
        if (sqlite3_open(copy.c_str(), &opened.connection) != SQLITE_OK)
            throw std::runtime_error("cannot open the copy of " + file);
    }
}

DatabaseCopies::~DatabaseCopies() {
    for (const Copy& copy : _copies) sqlite3_close(copy.connection);
}

void DatabaseCopies::run(const std::vector<TracedStatement>& statements) {
    for (const TracedStatement& statement : statements) {
        // Compares paths as text, so the statement must spell its file as the constructor was
        // given it.
        const auto copy = std::ranges::find(_copies, statement.file, &Copy::original);
        if (copy == _copies.end()) throw std::runtime_error(statement.file + " was not copied");
        // Statements for one file share its connection, so a transaction begun by one stays open
        // for the next.
        if (sqlite3_exec(copy->connection, statement.sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(statement.sql + ": " + sqlite3_errmsg(copy->connection));
    }
}

}  // namespace bench
