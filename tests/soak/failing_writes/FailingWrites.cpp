// A library that trovix-soak preloads into the game to make its writes fail as on a full or failing disk.
// It counts the calls that change files below one folder (write, pwrite, writev, fsync, fdatasync and
// rename) and fails the Nth with the chosen error, once or from then on, until a given file appears: then
// there is space again. Everything else, such as the pipes to the program that drives the game, passes
// untouched. It is set by these variables:
//
//   TROVIX_FAILING_FOLDER  the folder, ending in "/"; its subfolder "local_server/", which is not the
//                          game's, is left alone
//   TROVIX_FAILING_CALL    N, counting from 1; 0 or none fails nothing, and only counts
//   TROVIX_FAILING_FOREVER "1" to fail every call from the Nth on
//   TROVIX_FAILING_ERROR   "EIO"; else ENOSPC
//   TROVIX_FAILING_SPACE   the file whose being there ends the failures
//   TROVIX_FAILING_REPORT  the file that, at the end, gets the count and the number of calls failed; it also
//                          gets a line when the first call fails, so that a killed game tells too, and one
//                          at the first call that finds space again, so that the calls that could fail are
//                          known

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kSkippedFolder[] = "local_server/";

struct Settings {
    std::string folder;
    long failingCall = 0;
    bool forever = false;
    int error = ENOSPC;
    std::string spaceFile;
    std::string reportFile;
};

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Never destroyed, so that the count can still be reported at the very end.
const Settings& settings() {
    static const Settings& read = *[] {
        auto* made = new Settings;
        made->folder = variable("TROVIX_FAILING_FOLDER");
        made->failingCall = std::atol(variable("TROVIX_FAILING_CALL"));
        made->forever = std::strcmp(variable("TROVIX_FAILING_FOREVER"), "1") == 0;
        made->error = std::strcmp(variable("TROVIX_FAILING_ERROR"), "EIO") == 0 ? EIO : ENOSPC;
        made->spaceFile = variable("TROVIX_FAILING_SPACE");
        made->reportFile = variable("TROVIX_FAILING_REPORT");
        return made;
    }();
    return read;
}

std::atomic<long> counted{0};
std::atomic<long> failed{0};
std::atomic<bool> spaceSeen{false};

template <typename Function>
Function original(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool isWatched(const std::string& path) {
    const Settings& set = settings();
    if (set.folder.empty() || !path.starts_with(set.folder)) return false;
    const size_t inside = path.find_first_not_of('/', set.folder.size());
    return inside == std::string::npos ||
           path.compare(inside, std::strlen(kSkippedFolder), kSkippedFolder) != 0;
}

bool isWatched(int descriptor) {
    if (settings().folder.empty()) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    return length > 0 && isWatched(std::string(path, static_cast<size_t>(length)));
}

void report(const char* what) {
    const std::string& file = settings().reportFile;
    if (file.empty()) return;
    if (FILE* out = std::fopen(file.c_str(), "a")) {
        std::fprintf(out, "%s %ld %ld\n", what, counted.load(), failed.load());
        std::fclose(out);
    }
}

bool hasSpace() {
    const std::string& file = settings().spaceFile;
    if (spaceSeen || file.empty() || ::access(file.c_str(), F_OK) != 0) return spaceSeen;
    if (!spaceSeen.exchange(true)) report("space");
    return true;
}

/// Counts a watched call, and says whether it is to fail; errno is then set.
bool fails() {
    const Settings& set = settings();
    const long number = ++counted;
    if (hasSpace()) return false;
    if (set.failingCall <= 0 || number < set.failingCall || (number > set.failingCall && !set.forever)) {
        return false;
    }
    if (failed++ == 0) report("first");
    errno = set.error;
    return true;
}

struct ReportAtExit {
    ~ReportAtExit() { report("end"); }
} reportAtExit;

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto next = original<ssize_t (*)(int, const void*, size_t)>("write");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    static const auto next = original<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    static const auto next = original<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const struct iovec* parts, int count) {
    static const auto next = original<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor, parts, count);
}

int fsync(int descriptor) {
    static const auto next = original<int (*)(int)>("fsync");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor);
}

int fdatasync(int descriptor) {
    static const auto next = original<int (*)(int)>("fdatasync");
    if (isWatched(descriptor) && fails()) return -1;
    return next(descriptor);
}

int rename(const char* from, const char* to) {
    static const auto next = original<int (*)(const char*, const char*)>("rename");
    if (isWatched(std::string(to)) && fails()) return -1;
    return next(from, to);
}

}  // extern "C"
