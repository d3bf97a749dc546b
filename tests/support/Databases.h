#pragma once

#include <string>
#include <vector>

namespace tests {

/// Runs statements on an SQLite file, past the game's own layer, and gives each row with its columns joined
/// by
/// "|". Throws when one fails.
std::vector<std::string> runSql(const std::string& path, const std::string& statements);

}  // namespace tests
