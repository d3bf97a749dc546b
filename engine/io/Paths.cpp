/*
 * Cuts and joins paths as plain text, without looking at the disk.
 */
#include "engine/io/Paths.h"

#include <algorithm>

namespace engine {

std::string asFolder(const std::string& path) {
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::string folderOf(const std::string& path) {
    // With no slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string replaceEnding(std::string path, std::string_view ending, std::string_view replacement) {
    if (path.ends_with(ending)) path.replace(path.size() - ending.size(), ending.size(), replacement);
    return path;
}

bool staysInFolder(std::string name) {
    std::ranges::replace(name, '\\', '/');
    // The added slashes let one search find ".." at either end too, while "a..b" passes.
    return !name.empty() && name.front() != '/' && ('/' + name + '/').find("/../") == std::string::npos;
}

}  // namespace engine
