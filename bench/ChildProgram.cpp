/*
 * Starts a program with its standard streams on /dev/null and polls for its end without blocking.
 * A positive _pid means a child not yet reaped; reap alone clears it, and stop and the destructor
 * rely on that to signal no process that has already been collected.
 */
#include "bench/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

extern "C" char** environ;

namespace bench {

namespace {

using namespace std::chrono_literals;

/// How long a program may take to end, its writes finished.
constexpr std::chrono::milliseconds kEndingPatience = 10s;
constexpr auto kPollStep = 50ms;

pid_t spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    // The pointers borrow the strings' storage, and a null pointer must end the list. The
    // arguments must not be empty, since the first names the program.
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failure = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);
    return pid;
}

}  // namespace

ChildProgram::ChildProgram(const std::vector<std::string>& arguments) : _pid(spawn(arguments)) {}

ChildProgram::~ChildProgram() {
    if (_pid > 0) stop();
}

std::optional<int> ChildProgram::reap(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (_pid > 0) {
        int status = 0;
        const pid_t ended = waitpid(_pid, &status, WNOHANG);
        // With WNOHANG, 0 means still running. An interrupted call is tried again; any other
        // failure gives up the child with no status.
        if (ended == _pid || (ended < 0 && errno != EINTR)) {
            _pid = -1;
            return ended > 0 ? std::optional(status) : std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
    return std::nullopt;
}

bool ChildProgram::finish(std::chrono::milliseconds patience) {
    const std::optional<int> status = reap(patience);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool ChildProgram::stop() {
    if (_pid <= 0) return false;
    kill(_pid, SIGTERM);
    if (finish(kEndingPatience)) return true;
    // A child that ended with a failure is already reaped, so _pid is -1 by now, and kill with -1
    // would signal every process within reach.
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        reap(kEndingPatience);
    }
    return false;
}

bool runProgram(const std::vector<std::string>& arguments) {
    // The temporary's destructor stops a program that outlasts the patience.
    return ChildProgram(arguments).finish(kEndingPatience);
}

bool waitUntilSucceeds(const std::vector<std::string>& arguments, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Runs at least once, even with no patience; the deadline is checked between runs and cuts
    // none short.
    while (!runProgram(arguments)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

}  // namespace bench
