#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "engine/io/FileHandle.h"

namespace engine {

/// The file that a download is written to until it is whole. The transfer thread fills it; only the engine
/// thread touches its name, so a dropped transfer cannot disturb a newer one to the same path.
class PartialFile {
public:
    /// Makes the file, empty, and its folders. A path outside the writable folder is an error.
    explicit PartialFile(std::string path);

    bool append(ByteView bytes);
    /// Waits for the disk here, so that the rename does not on the engine thread.
    bool sync();

    /// Gives the file its final name, in place of any file that has it.
    bool moveTo(const std::string& path);
    /// Deletes the file, unless it was moved or deleted before.
    void discard();

    /// Why a step failed.
    std::error_code error() const { return _error; }

private:
    /// Notes `errno` after a step that failed.
    bool check(bool succeeded);

    const std::string _path;
    std::optional<FileHandle> _handle;
    bool _holdsPath = false;
    std::error_code _error;
};

}  // namespace engine
