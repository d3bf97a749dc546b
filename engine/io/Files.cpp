/*
 * Finds and reads files, and prepares the writable folder at the start. Lookups go through
 * `locate`, which lets queued writes to a candidate finish before it looks, and gives an empty
 * path when nothing fits. The readers need no check of their own for that, because an empty path
 * cannot be opened or examined.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/FileHandle.h"
#include "engine/io/IoWorker.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string absoluteFolder(const std::string& path) {
    std::error_code ignored;
    return asFolder(fs::absolute(path.empty() ? "." : path, ignored));
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status;
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

// A size below zero turns away whatever is not an open, regular file. Otherwise the size only
// reserves memory: the content is what was read up to the end, even if the file has grown or
// shrunk meanwhile.
template <class Content>
std::optional<Content> readWhole(const std::string& fullPath) {
    FileHandle file(fullPath, O_RDONLY);
    const int64_t size = file.size();
    if (size < 0) return std::nullopt;
    Content content;
    content.reserve(size);
    const bool whole = file.readChunks([&](ByteView chunk) {
        content.insert(content.end(), chunk.begin(), chunk.end());
        return true;
    });
    if (!whole) return std::nullopt;
    return content;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : _writablePath(absoluteFolder(writableFolder)), _searchPaths{absoluteFolder(assetFolder)} {
    assert(!writableFolder.empty());
    // Runs before this object can have started a write, so no temporary file of its own is
    // deleted.
    if (createFolder(_writablePath)) removeTemporaryFiles();
}

Files::~Files() {
    // Waits here, while the members still exist, since they are destroyed right after this body.
    IoWorker::shared().waitUntilIdle();
}

void Files::addSearchPath(const std::string& folder) {
    const std::string path = absoluteFolder(folder);
    const std::lock_guard lock(_searchMutex);
    // A folder that is added twice keeps its first place in the order.
    if (std::ranges::find(_searchPaths, path) == _searchPaths.end()) _searchPaths.push_back(path);
}

std::string Files::locate(const std::string& path, Kind kind) const {
    // System calls stop at a zero byte, so a path that holds one would name a different, shorter
    // path.
    if (path.empty() || path.find('\0') != std::string::npos) return {};
    const auto isThere = [&](const std::string& candidate) {
        _queuedWrites.finishFor(candidate);
        const auto status = statusOf(candidate);
        return status && (kind == Kind::File ? S_ISREG(status->st_mode) : S_ISDIR(status->st_mode));
    };
    if (path.starts_with('/')) return isThere(path) ? path : std::string();

    std::unique_lock lock(_searchMutex);
    // The lookup uses a copy, so that `addSearchPath` is not held up while `isThere` waits for a
    // queued write.
    const std::vector<std::string> folders = _searchPaths;
    lock.unlock();
    for (const std::string& folder : folders) {
        // The first hit wins: with "/a/" and "/b/", "x.png" is taken from "/b/" only when
        // "/a/x.png" is missing.
        if (isThere(folder + path)) return folder + path;
    }
    return {};
}

std::string Files::fullPath(const std::string& path) const {
    return locate(path, Kind::File);
}

bool Files::exists(const std::string& path) const {
    return !fullPath(path).empty();
}

bool Files::isFolder(const std::string& path) const {
    return !locate(path, Kind::Folder).empty();
}

int64_t Files::size(const std::string& path) const {
    const auto status = statusOf(fullPath(path));
    return status ? status->st_size : -1;
}

std::optional<std::chrono::nanoseconds> Files::changeTime(const std::string& path) const {
    const auto status = statusOf(fullPath(path));
    if (!status) return std::nullopt;
    // The status change time is used because a rename leaves the modification time as it was.
    return std::chrono::seconds(status->st_ctim.tv_sec) + std::chrono::nanoseconds(status->st_ctim.tv_nsec);
}

std::vector<std::string> Files::list(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that is missing or cannot be opened gives the end iterator at once, and so an empty
    // list.
    for (fs::directory_iterator entry(locate(folder, Kind::Folder), error), end; entry != end;
         entry.increment(error)) {
        if (isTemporary(entry->path().filename())) continue;
        paths.push_back(entry->is_directory(error) ? asFolder(entry->path()) : entry->path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<Bytes> Files::read(const std::string& path) const {
    return readWhole<Bytes>(fullPath(path));
}

std::optional<std::string> Files::readText(const std::string& path) const {
    return readWhole<std::string>(fullPath(path));
}

bool Files::readChunks(const std::string& path, const ChunkSink& sink) const {
    // When this returns false, the sink may already have had some of the chunks.
    FileHandle file(fullPath(path), O_RDONLY);
    return file.isOpen() && file.readChunks(sink);
}

}  // namespace engine
