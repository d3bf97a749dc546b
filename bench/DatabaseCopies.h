#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/SqlTrace.h"

struct sqlite3;

namespace bench {

/// Copies of databases, each open on a connection of its own, on which traced statements run as the game's
/// connections ran them: each committed by itself unless it lies inside a transaction.
class DatabaseCopies {
public:
    /// Copies the files, as they are now, into `folder`, which ends in "/". Throws when one cannot be opened.
    DatabaseCopies(const std::vector<std::string>& files, const std::string& folder);
    ~DatabaseCopies();
    DatabaseCopies(const DatabaseCopies&) = delete;
    DatabaseCopies& operator=(const DatabaseCopies&) = delete;

    /// Throws when one fails, or names a file that was not copied.
    void run(const std::vector<TracedStatement>& statements);

private:
    struct Copy {
        std::string original;
        sqlite3* connection = nullptr;
    };

    std::vector<Copy> _copies;
};

}  // namespace bench
