#pragma once

#include <string>
#include <string_view>

namespace engine {

// These work on the text alone, and so suit files, zip entries and texture keys alike. A folder ends in "/",
// so that a name can follow it, or is empty for the top of relative paths.

std::string asFolder(const std::string& path);
std::string folderOf(const std::string& path);
/// The path with `ending` replaced when it ends so, else as it is: the names of its folders stay whatever
/// they hold.
std::string replaceEnding(std::string path, std::string_view ending, std::string_view replacement);

/// Whether a name from outside is relative and has no ".." in it, so that it cannot climb out of a folder.
/// A backslash counts as a separator, since some callers take it for one.
bool staysInFolder(std::string name);

}  // namespace engine
