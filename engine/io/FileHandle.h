#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Bytes.h"

namespace engine {

/// An open file or folder. Calls that are interrupted or do only a part are carried on; after a failure
/// `errno` tells why.
class FileHandle {
public:
    /// `flags` are those of open(2). A new file is private to the user.
    FileHandle(const std::string& path, int flags);
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool isOpen() const { return _descriptor >= 0; }

    /// -1 for anything but an open, regular file.
    int64_t size() const;

    bool readChunks(const ChunkSink& sink);
    bool write(ByteView content);
    bool truncate(int64_t size);
    bool sync();
    /// Some file systems report a failed write only here.
    bool close();

private:
    int _descriptor;
};

}  // namespace engine
