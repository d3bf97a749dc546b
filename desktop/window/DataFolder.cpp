#include "desktop/window/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// Only trying tells: by its permissions, root may write anywhere. Leaves the reason in `errno`.
bool takesFiles(const std::string& folder) {
    std::string probe = folder + "/.probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return false;
    close(descriptor);
    unlink(probe.c_str());
    return true;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : _path(fs::absolute(path)) {
    std::error_code error;
    if (fs::create_directories(_path, error)) fs::permissions(_path, fs::perms::owner_all, error);
    if (error) refuse("cannot be made: " + error.message());
    if (takesFiles(_path)) _descriptor = open(_path.c_str(), O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) refuse(std::string("cannot be written to: ") + std::strerror(errno));

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        refuse("is in use by another copy of the game");
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

void DataFolder::refuse(const std::string& reason) const {
    throw std::runtime_error("the data folder " + _path + ' ' + reason);
}

}  // namespace desktop
