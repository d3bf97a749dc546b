#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Service.h"
#include "engine/io/WriteQueue.h"

namespace engine {

/// The game's files. A relative path names an asset; an absolute one is taken as it is. Safe on any thread.
///
/// Every call sees every write that was queued before it. A change that fails logs one line, and a failed
/// write or rename leaves the reason in `errno`.
class Files : public Service<Files> {
public:
    /// Makes the writable folder, and clears it of the temporary files of an earlier run.
    Files(const std::string& assetFolder, const std::string& writableFolder);
    ~Files();

    /// The game's own folder, private to the user. It ends in "/".
    const std::string& writablePath() const { return _writablePath; }

    /// Relative paths are also looked for in this absolute folder, after the assets and earlier additions.
    void addSearchPath(const std::string& folder);

    /// The absolute path of an existing file, or an empty text.
    std::string fullPath(const std::string& path) const;

    /// False for a folder.
    bool exists(const std::string& path) const;
    bool isFolder(const std::string& path) const;
    /// -1 for a missing file.
    int64_t size(const std::string& path) const;
    /// When the file was last written or renamed, by the system's own clock, since the epoch.
    std::optional<std::chrono::nanoseconds> changeTime(const std::string& path) const;

    /// The full paths of what lies directly in a folder, sorted; those of folders end in "/".
    std::vector<std::string> list(const std::string& folder) const;

    // Nothing when the file cannot be read; the caller knows whether that is worth a log line.
    std::optional<Bytes> read(const std::string& path) const;
    std::optional<std::string> readText(const std::string& path) const;
    bool readChunks(const std::string& path, const ChunkSink& sink) const;

    /// Afterwards the file holds its old content or the new, never a mix, even if the process is killed.
    /// The path must be absolute, and its folder must exist.
    bool write(const std::string& path, ByteView content);
    /// `write`, for content that comes piece by piece. A source that fails does its own logging.
    bool writeChunks(const std::string& path, const ChunkSource& source);
    /// `write`, in the background and in order. `done` hears the outcome later, on the engine thread.
    void queueWrite(const std::string& path, Bytes content, std::function<void(bool)> done = {});

    /// Makes the file if need be. A failure leaves the old content, but a kill may leave a part of the new.
    bool append(const std::string& path, ByteView content);

    /// Makes the folders above it too. True if it is there afterwards.
    bool createFolder(const std::string& path);

    // These refuse whatever is not inside the writable folder, and never follow a link out of it.

    /// Replaces a file at `to` in one step. The content is on the disk before it takes the name.
    bool rename(const std::string& from, const std::string& to);
    /// False, with no log line, when there is no such file or it is not ours to delete.
    bool remove(const std::string& path);
    /// The same for a folder and all that it holds.
    bool removeFolder(const std::string& path);

    /// An unused path beside `target`, for a file or folder that will be renamed to it once it is whole.
    /// Listings leave these out, and the next start deletes those that remain.
    static std::string temporaryPathFor(const std::string& target);

private:
    enum class Kind { File, Folder };

    /// The absolute path of an existing file or folder, or an empty text.
    std::string locate(const std::string& path, Kind kind) const;
    /// With the links and ".." on the way to it resolved; empty unless it lies inside the writable folder.
    std::string confine(const std::string& path) const;

    static bool isTemporary(const std::string& name);
    void removeTemporaryFiles();

    const std::string _writablePath;
    mutable std::mutex _searchMutex;
    std::vector<std::string> _searchPaths;
    mutable WriteQueue _queuedWrites;
};

}  // namespace engine
