/*
 * Changes files and folders on disk, with care for what remains after a failure. New content goes
 * to a temporary file beside the target, is synced and closed, and only then takes the target's
 * name. Writes, appends and renames first let queued writes to the same paths finish, which keeps
 * changes in the order they were asked for. Renames and deletions also pass through `confine`,
 * which turns a path into a resolved one inside the writable folder or into nothing.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileHandle.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".unfinished-";

// Holds a reference, so the string must outlive it. After a successful rename the temporary name
// is gone and the unlink does nothing.
struct DeleteOnExit {
    const std::string& path;

    ~DeleteOnExit() {
        const int reason = errno;
        ::unlink(path.c_str());
        errno = reason;
    }
};

/// Logs why an action failed, and leaves the reason in `errno`.
bool fail(const char* action, const std::string& path, int reason = errno) {
    logError("Cannot %s %s: %s", action, path.c_str(), std::generic_category().message(reason).c_str());
    // Set again, because logging may have changed it.
    errno = reason;
    return false;
}

bool isAbsolute(const std::string& path) {
    return path.starts_with('/') && path.find('\0') == std::string::npos;
}

bool syncToDisk(const std::string& path) {
    FileHandle handle(path, O_RDONLY);
    return handle.isOpen() && handle.sync();
}

/// The folder is synced too, or a power cut could undo the rename.
bool moveIntoPlace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 && syncToDisk(folderOf(to));
}

bool replaceContent(const std::string& path, const ChunkSource& source) {
    if (!isAbsolute(path)) return fail("write", path, EINVAL);
    const std::string temporary = Files::temporaryPathFor(path);
    // O_EXCL fails if the name is taken, so an existing file or link is never written through.
    FileHandle file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) return fail("write", path);
    // Declared only after the opening has succeeded, so a file that this call did not make is not
    // deleted.
    const DeleteOnExit leftover{temporary};

    // Keeps the reason of the failed write, as the source may make other calls that change `errno`
    // before it returns.
    int writeError = 0;
    const bool complete = source([&](ByteView chunk) {
        if (!file.write(chunk)) writeError = errno;
        return writeError == 0;
    });
    // Comes before the check of `complete`, since a failed write usually makes the source give up
    // too. A source that failed by itself is not logged here.
    if (writeError != 0) return fail("write", path, writeError);
    if (!complete) return false;
    // The order matters: content is on the disk and the close has reported no error before the
    // rename makes it visible.
    return (file.sync() && file.close() && moveIntoPlace(temporary, path)) || fail("write", path);
}

bool replaceContent(const std::string& path, ByteView content) {
    return replaceContent(path, [content](const ChunkSink& sink) { return sink(content); });
}

}  // namespace

bool Files::write(const std::string& path, ByteView content) {
    _queuedWrites.finishFor(path);
    return replaceContent(path, content);
}

bool Files::writeChunks(const std::string& path, const ChunkSource& source) {
    _queuedWrites.finishFor(path);
    return replaceContent(path, source);
}

void Files::queueWrite(const std::string& path, Bytes content, std::function<void(bool)> done) {
    // The job owns copies of the path and the content, as it may run after the caller has
    // returned. It calls `replaceContent` because `write` would first wait for the queued writes
    // to this path.
    _queuedWrites.add(
        path, [path, content = std::move(content)] { return replaceContent(path, content); },
        std::move(done));
}

bool Files::append(const std::string& path, ByteView content) {
    if (!isAbsolute(path)) return fail("append to", path, EINVAL);
    _queuedWrites.finishFor(path);
    FileHandle file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.isOpen()) return fail("append to", path);
    const int64_t oldSize = file.size();
    // A file that was empty may have just been made, so its folder is synced to keep the new name.
    // One with content had its name already.
    if (file.write(content) && file.sync() && (oldSize > 0 || syncToDisk(folderOf(path)))) return true;
    const int reason = errno;
    // If 30 of 50 new bytes reached a file of 100, it is cut back to 100. The reason is saved
    // above because this call may change `errno`.
    file.truncate(oldSize);
    return fail("append to", path, reason);
}

bool Files::createFolder(const std::string& path) {
    if (!isAbsolute(path)) return fail("make the folder", path, EINVAL);
    fs::path folder;
    // For "/a/b" this tries "/", "/a" and "/a/b" in turn, and makes those that are missing for the
    // user alone.
    for (const fs::path& name : fs::path(path)) {
        folder /= name;
        std::error_code error;
        if (fs::is_directory(folder, error) || ::mkdir(folder.c_str(), S_IRWXU) == 0) continue;
        const int reason = errno;
        // Another thread may have made it meanwhile.
        if (!fs::is_directory(folder, error)) return fail("make the folder", path, reason);
    }
    return true;
}

std::string Files::confine(const std::string& path) const {
    if (!isAbsolute(path)) return {};
    // The last name is left unresolved: if it is a link, the link itself is what goes or moves.
    const fs::path entry = path.substr(0, path.find_last_not_of('/') + 1);
    // These names would stay unresolved at the end of the path and could point outside the folder.
    if (entry.filename() == "." || entry.filename() == "..") return {};
    std::error_code rootError, folderError;
    // The added "/" keeps a root of "/data/game" from matching "/data/game2/x". It also shuts out
    // the root itself, so the writable folder cannot be renamed or removed.
    const std::string root = fs::canonical(_writablePath, rootError) / "";
    const std::string resolved = fs::canonical(entry.parent_path(), folderError) / entry.filename();
    return !rootError && !folderError && resolved.starts_with(root) ? resolved : std::string();
}

bool Files::rename(const std::string& from, const std::string& to) {
    _queuedWrites.finishFor(from);
    // An older write to the target must land before the rename, or it would replace the renamed
    // file afterwards.
    _queuedWrites.finishFor(to);
    const std::string source = confine(from);
    const std::string target = confine(to);
    if (source.empty() || target.empty()) {
        logError("Cannot rename %s to %s: both must lie in existing folders inside the writable one",
                 from.c_str(), to.c_str());
        errno = EPERM;
        return false;
    }
    if (syncToDisk(source) && moveIntoPlace(source, target)) return true;
    // Saved before the joined text is built, which may change `errno`.
    const int reason = errno;
    return fail("rename", from + " to " + to, reason);
}

bool Files::remove(const std::string& path) {
    // A missing file gives an empty path, and a relative one may lead to an asset; `confine` turns
    // away the first, and the second unless it lies in the writable folder.
    const std::string file = confine(fullPath(path));
    if (file.empty()) return false;
    return ::unlink(file.c_str()) == 0 || fail("delete", path);
}

bool Files::removeFolder(const std::string& path) {
    const std::string folder = confine(locate(path, Kind::Folder));
    if (folder.empty()) return false;
    std::error_code error;
    fs::remove_all(folder, error);
    return !error || fail("delete", path, error.value());
}

// The process number and an atomic count keep names apart between processes and threads. For
// "/w/save.dat", process 1234 may get "/w/.unfinished-1234-1"; sharing the folder keeps the later
// rename on one file system.
std::string Files::temporaryPathFor(const std::string& target) {
    static std::atomic<uint64_t> count = 0;
    return folderOf(target).append(kTemporaryPrefix) + std::to_string(::getpid()) + '-' +
           std::to_string(++count);
}

bool Files::isTemporary(const std::string& name) {
    return name.starts_with(kTemporaryPrefix);
}

void Files::removeTemporaryFiles() {
    std::error_code error;
    fs::recursive_directory_iterator entry(_writablePath, fs::directory_options::skip_permission_denied,
                                           error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (!isTemporary(entry->path().filename())) continue;
        // The whole entry is deleted next, so the walk must not descend into it.
        entry.disable_recursion_pending();
        fs::remove_all(entry->path(), error);
    }
}

}  // namespace engine
