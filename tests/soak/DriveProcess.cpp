/*
 * Two pipes join this process to a forked trovix-drive: the constructor keeps the write end of one
 * and the read end of the other. `run` writes a command to the first and takes one line from the
 * second through `readLine`, which holds surplus bytes in `_buffer`. The rest hangs on `_pid`: it
 * stays positive until waitpid has collected the child, in `reap` or `finish`, so a child that
 * died by itself does not yet count as ended.
 */
#include "tests/soak/DriveProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace soak {

namespace {

extern "C" char** environ;

void closeIfOpen(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

// The pointers aim into the strings' own buffers, so the strings must outlive them unchanged;
// execve stops at the null. Both lists are built before the fork because allocating memory in the
// child is not safe.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeDriver(int input, int output, const std::string& logFile, char** arguments,
                               char** environment) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) ::dup2(log, STDERR_FILENO);
    ::execve(arguments[0], arguments, environment);
    ::_exit(127);
}

}  // namespace

DriveProcess::DriveProcess(const DriveStart& start) {
    // A game that ended by itself must show as a missing answer, not end this program.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments{start.buildFolder + "bin/trovix-drive", "--data-dir", start.dataFolder,
                                       "--assets", start.buildFolder + "assets"};
    arguments.insert(arguments.end(), start.options.begin(), start.options.end());
    std::vector<std::string> environment(start.environment);
    // The inherited variables follow the caller's, so for a name that occurs twice getenv, which
    // takes the first match, finds the caller's value.
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    auto argumentPointers = pointersTo(arguments);
    auto environmentPointers = pointersTo(environment);

    int toChild[2];
    int fromChild[2];
    // The child's dup2 copies lose the close-on-exec flag, while the pipe ends themselves vanish
    // at exec. Otherwise the child would hold a write end of its own input and never see it close.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    _pid = ::fork();
    if (_pid == 0) {
        becomeDriver(toChild[0], fromChild[1], start.logFile, argumentPointers.data(),
                     environmentPointers.data());
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    _output = fromChild[0];
    if (_pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
}

DriveProcess::~DriveProcess() {
    if (!hasEnded()) kill();
}

std::optional<nlohmann::json> DriveProcess::run(const std::string& command, RealClock::time_point deadline) {
    if (hasEnded()) return std::nullopt;
    const std::string line = command + "\n";
    if (::write(_input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return std::nullopt;
    const auto answer = readLine(deadline);
    if (!answer) return std::nullopt;
    // A line that is not JSON gives a discarded value here, neither an exception nor nullopt.
    return nlohmann::json::parse(*answer, nullptr, false);
}

std::optional<std::string> DriveProcess::readLine(RealClock::time_point deadline) {
    for (;;) {
        // The buffer comes before the clock, so a line that has already arrived is returned even
        // past the deadline. With "{}\n{" buffered, "{}" is returned and "{" waits for its rest.
        if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - RealClock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char chunk[65536];
        const ssize_t count = ::read(_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        _buffer.append(chunk, static_cast<size_t>(count));
    }
}

void DriveProcess::kill() {
    if (hasEnded()) return;
    ::kill(_pid, SIGKILL);
    reap();
}

void DriveProcess::signalKill() const {
    // A killed child stays a zombie until it is reaped, which keeps its pid from passing to
    // another process.
    if (!hasEnded()) ::kill(_pid, SIGKILL);
}

bool DriveProcess::finish() {
    if (hasEnded()) return false;
    closeIfOpen(_input);
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
    closeIfOpen(_output);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

DriveProcess::Ending DriveProcess::finish(RealClock::time_point deadline) {
    if (hasEnded()) return Ending::Badly;
    closeIfOpen(_input);
    // Readable once the child has ended.
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, _pid, 0));
    if (ended < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - RealClock::now());
        pollfd ready{.fd = ended, .events = POLLIN, .revents = 0};
        // Past the deadline the 0 stands for a timeout and leads to the kill; a negative timeout
        // would make poll wait forever.
        const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR) continue;
        ::close(ended);
        if (polled > 0) return finish() ? Ending::Well : Ending::Badly;
        kill();
        return Ending::Killed;
    }
}

void DriveProcess::reap() {
    while (::waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
    closeIfOpen(_input);
    closeIfOpen(_output);
}

}  // namespace soak
