/*
 * Owns one POSIX descriptor from its opening to its closing, and moves whole contents through it
 * in a loop of system calls. The descriptor becomes -1 when it is closed, so an explicit `close`
 * followed by the destructor closes it once.
 */
#include "engine/io/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

template <class Call>
auto retryIfInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

// Non-blocking means nothing to a regular file, but keeps a pipe in its place from hanging the caller.
FileHandle::FileHandle(const std::string& path, int flags)
    : _descriptor(retryIfInterrupted(
          [&] { return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR); })) {}

FileHandle::~FileHandle() {
    // Closing may overwrite `errno`, which a caller may still want to read after this object has
    // gone out of scope.
    const int reason = errno;
    if (isOpen()) close();
    errno = reason;
}

int64_t FileHandle::size() const {
    struct stat status;
    return isOpen() && ::fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
}

bool FileHandle::readChunks(const ChunkSink& sink) {
    std::array<uint8_t, kChunkSize> chunk;
    while (true) {
        const auto count =
            retryIfInterrupted([&] { return ::read(_descriptor, chunk.data(), chunk.size()); });
        // Zero is the end of the file and the one way to succeed; a sink that returns false also
        // ends the reading with false.
        if (count <= 0) return count == 0;
        if (!sink(ByteView(chunk).first(count))) return false;
    }
}

bool FileHandle::write(ByteView content) {
    while (!content.empty()) {
        const auto count =
            retryIfInterrupted([&] { return ::write(_descriptor, content.data(), content.size()); });
        // A write that takes nothing sets no `errno`, so a reason is supplied here.
        if (count == 0) errno = ENOSPC;
        if (count <= 0) return false;
        content = content.subspan(count);
    }
    return true;
}

bool FileHandle::truncate(int64_t size) {
    return retryIfInterrupted([&] { return ::ftruncate(_descriptor, size); }) == 0;
}

bool FileHandle::sync() {
    // EINVAL: this file system has nothing to sync.
    return retryIfInterrupted([&] { return ::fsync(_descriptor); }) == 0 || errno == EINVAL;
}

bool FileHandle::close() {
    // Not retried after EINTR: Linux has released the descriptor by then, and its number may
    // already belong to a file that another thread opened.
    return ::close(std::exchange(_descriptor, -1)) == 0 || errno == EINTR;
}

}  // namespace engine
