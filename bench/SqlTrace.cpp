/*
 * Records the statements that SQLite runs, through a hook on each new connection. The constructor
 * registers `traceConnection`, which sets `onStatement` as the connection's trace callback; that
 * adds to `gStatements` only between `start` and `stop`.
 */
#include "bench/SqlTrace.h"

#include <sqlite3.h>

#include <cassert>
#include <string_view>
#include <utility>

namespace bench {

namespace {

bool gExists = false;
bool gRecording = false;
std::vector<TracedStatement> gStatements;

bool isTransactionControl(std::string_view sql) {
    for (std::string_view word : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
        if (sql.starts_with(word)) return true;
    return false;
}

int onStatement(unsigned /*type*/, void* /*context*/, void* prepared, void* text) {
    // A trigger's own statements come with a text that begins with "--"; they run again with their trigger.
    if (!gRecording || std::string_view(static_cast<const char*>(text)).starts_with("--")) return 0;
    auto* statement = static_cast<sqlite3_stmt*>(prepared);
    const std::string_view sql = sqlite3_sql(statement);
    // SQLite reports BEGIN, COMMIT and the like as read-only, so they are let through by name.
    if (sqlite3_stmt_readonly(statement) && !isTransactionControl(sql)) return 0;
    // Bound values replace the parameters: `id = ?` with 7 bound reads `id = 7`. The result is
    // null when memory or the length limit runs out, and the unexpanded text then stands in.
    char* expanded = sqlite3_expanded_sql(statement);
    gStatements.push_back({sqlite3_db_filename(sqlite3_db_handle(statement), "main"),
                           expanded ? std::string(expanded) : std::string(sql)});
    sqlite3_free(expanded);
    return 0;
}

int traceConnection(sqlite3* connection, const char** /*error*/, const sqlite3_api_routines* /*api*/) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, nullptr);
    return SQLITE_OK;
}

using EntryPoint = void (*)();

}  // namespace

SqlTrace::SqlTrace() {
    assert(!gExists);
    gExists = true;
    sqlite3_auto_extension(reinterpret_cast<EntryPoint>(traceConnection));
}

SqlTrace::~SqlTrace() {
    sqlite3_cancel_auto_extension(reinterpret_cast<EntryPoint>(traceConnection));
    // Cancelling the extension affects new connections only; those still open keep calling
    // `onStatement`, which this flag makes return at once.
    gRecording = false;
    gStatements.clear();
    gExists = false;
}

void SqlTrace::start() {
    gStatements.clear();
    gRecording = true;
}

std::vector<TracedStatement> SqlTrace::stop() {
    gRecording = false;
    return std::exchange(gStatements, {});
}

}  // namespace bench
