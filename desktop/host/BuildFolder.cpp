/*
 * Finds the folders from the program's real path: "/a/bin/game" gives "/a/" and "/a/server/".
 */
#include "desktop/host/BuildFolder.h"

#include <filesystem>

namespace desktop {

std::string buildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + '/';
}

std::string serverContentFolder() {
    return buildFolder() + "server/";
}

}  // namespace desktop
