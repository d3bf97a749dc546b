/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "desktop/host/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "trovix-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
    _path += '/';
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so failures are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace desktop
