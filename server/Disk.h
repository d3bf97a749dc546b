#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// Nothing unless it is a regular file that can be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Leaves the old content or the new, never a mix, and for this user alone to read. Makes the folder if it is
/// missing. Throws `std::runtime_error` when it fails.
void replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace server
