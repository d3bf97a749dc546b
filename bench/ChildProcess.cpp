/*
 * Starts a program with pipes on its standard input and output, exchanges lines with it and sees
 * to its end. The process id is positive while the child has yet to be reaped and -1 afterwards,
 * and the methods that wait for it or end it go by that. Text that was read beyond the line asked
 * for is kept for the next call. The destructor ends a child that still runs, so none is left
 * behind.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

extern "C" char** environ;

namespace bench {

namespace {

using namespace std::chrono_literals;

/// How long a program is given to end by itself before it is killed, its writes finished.
constexpr std::chrono::milliseconds kEndingPatience = 10s;
constexpr std::chrono::milliseconds kEndingGlance = 10ms;
/// Between two runs of a program that has not succeeded yet.
constexpr std::chrono::milliseconds kRetryStep = 50ms;
constexpr size_t kBytesPerKilobyte = 1024;

// The pointers lead into the strings, which must therefore stay alive and unchanged until the
// program is started. The null at the end marks the end of the list for posix_spawnp.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeIfOpen(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    // With -1 a second call does nothing, and cannot close a descriptor that has since been given
    // to something else.
    descriptor = -1;
}

/// Its exit status, once it has ended within the time. `pid` becomes -1 once it has been reaped, or when
/// there is no such child to wait for.
std::optional<int> reap(pid_t& pid, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (pid > 0) {
        int status = 0;
        // WNOHANG returns at once, so the loop can keep to its deadline. The look comes before the
        // deadline check, so even a patience of zero gets one.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) {
            pid = -1;
            return ended > 0 ? std::optional(status) : std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kEndingGlance);
    }
    return std::nullopt;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    // A child that ended by itself must show as a missing answer, not end the bench.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> argumentTexts(arguments);
    std::vector<std::string> environmentTexts(environment);
    // The given variables stand before the inherited ones, since getenv commonly takes the first
    // of two entries with the same name.
    for (char** variable = environ; *variable; ++variable) environmentTexts.emplace_back(*variable);
    auto argumentPointers = pointersTo(argumentTexts);
    auto environmentPointers = pointersTo(environmentTexts);

    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the child from inheriting this side's pipe ends; the copies made by dup2
    // below do not carry the flag. A child that held the writing end of its own input would never
    // see that input end.
    if (::pipe2(toChild, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = ::posix_spawnp(&_pid, argumentPointers[0], &actions, nullptr, argumentPointers.data(),
                                       environmentPointers.data());
    // The child has its own copies by now. If this process kept the writing end of the child's
    // output, read() would not report the end of that output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    _output = fromChild[0];
    // The destructor does not run for a constructor that throws, so the pipes are closed here.
    // posix_spawnp returns its error number, which is why errno is not used.
    if (failure != 0) {
        _pid = -1;
        closeIfOpen(_input);
        closeIfOpen(_output);
        throw std::system_error(failure, std::generic_category(), "cannot start " + arguments.at(0));
    }
}

ChildProcess::~ChildProcess() {
    end();
}

bool ChildProcess::succeeds(const std::vector<std::string>& arguments) {
    // A program that is still running after the wait is ended by the temporary's destructor.
    return ChildProcess(arguments).finish(kEndingPatience);
}

bool ChildProcess::waitUntilSucceeds(const std::vector<std::string>& arguments,
                                     std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!succeeds(arguments)) {
        // The deadline is checked only between runs: there is at least one run, and the last may
        // go past the patience.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kRetryStep);
    }
    return true;
}

void ChildProcess::send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("the program does not listen any more");
}

std::string ChildProcess::readLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // After a read of "a\nb\nc" this call returns "a" and the next returns "b" without
        // reading; "c" waits for its line break. A line that is already here is returned even when
        // no time is left.
        if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("the program did not answer in time");
        pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) throw std::system_error(errno, std::generic_category(), "poll");
        // Going round again either finds time left or throws at the deadline check.
        if (polled == 0) continue;
        char chunk[4096];
        const ssize_t count = ::read(_output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the output was closed; an unfinished last line is not returned.
        if (count <= 0) throw std::runtime_error("the program ended before it answered");
        _buffer.append(chunk, static_cast<size_t>(count));
    }
}

size_t ChildProcess::peakResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // A line with 2048 kB gives 2097152 bytes: stoul skips the blanks before the number and
        // stops at the unit.
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(line.find(':') + 1)) * kBytesPerKilobyte;
    }
    throw std::runtime_error("/proc does not tell the program's peak memory");
}

bool ChildProcess::finish(std::chrono::milliseconds patience) {
    const std::optional<int> status = reap(_pid, patience);
    // A child that was ended by a signal, or is still running, gives false; only in the second
    // case does the process id stay positive.
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool ChildProcess::end() {
    bool endedWell = false;
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        endedWell = finish(kEndingPatience);
        // Still positive means that the child outlasted the polite request.
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            // Waiting for the killed child keeps it from staying behind as a zombie; a signal that
            // interrupts the wait only repeats it.
            while (::waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            _pid = -1;
        }
    }
    closeIfOpen(_input);
    closeIfOpen(_output);
    // True only for a child that this call brought to exit with status 0; one that was reaped
    // before gives false.
    return endedWell;
}

}  // namespace bench
