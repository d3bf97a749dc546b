/*
 * Writes bytes to a path, then renames or deletes the file. `error` must be looked at after
 * construction, because `append` and `sync` need a handle, which a refused path never gets.
 * `_holdsPath` tells whether the path is still this object's to delete.
 */
#include "engine/net/PartialFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/io/Files.h"

namespace engine {

namespace fs = std::filesystem;

PartialFile::PartialFile(std::string path) : _path(std::move(path)) {
    Files& files = Files::shared();
    const fs::path file = fs::path(_path).lexically_normal();
    if (!file.native().starts_with(fs::path(files.writablePath()).lexically_normal().native())) {
        // No system call has failed here, so `errno` would say nothing.
        _error = std::make_error_code(std::errc::operation_not_permitted);
    } else if (check(files.createFolder(file.parent_path()))) {
        _holdsPath = check(_handle.emplace(_path, O_WRONLY | O_CREAT | O_TRUNC).isOpen());
    }
}

bool PartialFile::append(ByteView bytes) {
    return check(_handle->write(bytes));
}

bool PartialFile::sync() {
    return check(_handle->sync());
}

bool PartialFile::moveTo(const std::string& path) {
    if (!check(Files::shared().rename(_path, path))) return false;
    _holdsPath = false;
    return true;
}

void PartialFile::discard() {
    if (std::exchange(_holdsPath, false)) ::unlink(_path.c_str());
}

bool PartialFile::check(bool succeeded) {
    // A later success does not clear the error.
    if (!succeeded) _error = {errno, std::generic_category()};
    return succeeded;
}

}  // namespace engine
