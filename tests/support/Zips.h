#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tests {

/// Names and contents.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Makes or replaces a zip file. Its folder must exist.
void writeZip(const std::string& path, const ZipEntries& entries);

}  // namespace tests
