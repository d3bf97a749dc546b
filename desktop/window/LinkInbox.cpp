/*
 * Carries links from a newly started copy of the program to the running one, through a named pipe
 * in the data folder. `send` writes a link and a newline in a single write; the constructor makes
 * the pipe and opens both its ends, and `take` drains it and cuts the bytes into lines. Both sides
 * open it non-blocking, so neither waits for the other.
 */
#include "desktop/window/LinkInbox.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "engine/core/Log.h"

namespace desktop {

namespace {

const std::string kPipeName = "/links";

bool isPipe(const std::string& path) {
    // `lstat` does not follow symbolic links, so a link that points to a pipe does not count as
    // one.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

bool LinkInbox::send(const std::string& dataFolder, const std::string& link) {
    // Up to this size a write reaches the reader whole, never mixed with another.
    if (link.size() + 1 > PIPE_BUF || link.find('\n') != std::string::npos) {
        throw std::runtime_error("the link is too long or holds a line break");
    }
    const std::string path = dataFolder + kPipeName;
    // The pipe stays in the folder after the game ends, so finding it does not yet mean that a
    // game is running.
    if (!isPipe(path)) return false;
    // Without a reader, opening fails at once.
    const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0) return false;
    const std::string line = link + '\n';
    // When the pipe is full, a write this small fails as a whole, and the caller gets false.
    const bool sent = write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(pipe);
    return sent;
}

LinkInbox::LinkInbox(const std::string& dataFolder) {
    const std::string path = dataFolder + kPipeName;
    if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST) {
        engine::logInfo("Links opened later cannot reach the game: %s", path.c_str());
        return;
    }
    if (!isPipe(path)) return;
    _reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The reader has to be opened first: a non-blocking open for writing fails while nobody reads.
    if (_reader >= 0) _writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

LinkInbox::~LinkInbox() {
    if (_writer >= 0) close(_writer);
    if (_reader >= 0) close(_reader);
}

std::vector<std::string> LinkInbox::take() {
    std::vector<std::string> links;
    if (_reader < 0) return links;
    std::array<char, PIPE_BUF> buffer{};
    for (ssize_t count; (count = read(_reader, buffer.data(), buffer.size())) > 0;) {
        _partial.append(buffer.data(), static_cast<size_t>(count));
    }
    // What follows the last newline stays for the next call: "a\nb" yields "a" and keeps "b".
    for (size_t end; (end = _partial.find('\n')) != std::string::npos;) {
        links.push_back(_partial.substr(0, end));
        _partial.erase(0, end + 1);
    }
    return links;
}

}  // namespace desktop
