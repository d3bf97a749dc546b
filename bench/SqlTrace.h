#pragma once

// The statements that change a database, as SQLite runs them anywhere in this process, with their arguments
// written into the text, so that they can be run again on a copy of the file without the game.

#include <string>
#include <vector>

namespace bench {

struct TracedStatement {
    /// The database's full path.
    std::string file;
    std::string sql;
};

/// Sees every connection that is opened while it exists, so it must be made before the game opens its
/// databases; there is one at a time. Transaction statements count as changes, reads do not.
class SqlTrace {
public:
    SqlTrace();
    ~SqlTrace();
    SqlTrace(const SqlTrace&) = delete;
    SqlTrace& operator=(const SqlTrace&) = delete;

    void start();
    /// What ran since `start`, in order.
    std::vector<TracedStatement> stop();
};

}  // namespace bench
