#pragma once

// Whole files and folders. What cannot be read or written throws a BuildError.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Path = std::filesystem::path;

std::string readFile(const Path& file);

/// Makes the folders on the way. A reader sees the old content or the new, never a part.
void writeFile(const Path& file, std::string_view bytes);

// Listings are sorted, leave out names that start with a dot, and are empty for a missing folder.

/// The files in and below a folder: all, or those with an extension such as ".svg".
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});
/// The folders directly in a folder.
std::vector<Path> listFolders(const Path& folder);

/// The way from a folder to a file below it, with another extension or none: "dialog/bg.png".
std::string nameWithin(const Path& folder, const Path& file, std::string_view extension);

}  // namespace content
