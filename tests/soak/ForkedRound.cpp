/*
 * The child reports through three channels that `runForked` combines: exception text in a pipe,
 * the exit status, and a log file that takes its standard error. The parent reads the pipe until
 * end of file, which also comes when the child crashes, since the kernel closes its descriptors.
 * Then, or after the limit and a SIGKILL, it waits for the child. `lastLines` adds the end of the
 * log to the failure of a round that got started.
 */
#include "tests/soak/ForkedRound.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <fstream>

#include "desktop/host/TempFolder.h"

namespace soak {

namespace {

constexpr int kLogLinesKept = 12;
constexpr int kFailed = 1;

/// Into the pipe, whole or not at all; a failure to report is reported by the exit code alone.
void tell(int pipe, const std::string& text) {
    // One write may take only part of the text, so the next goes on from there.
    for (size_t written = 0; written < text.size();) {
        const ssize_t step = write(pipe, text.data() + written, text.size() - written);
        if (step <= 0) return;
        written += static_cast<size_t>(step);
    }
}

[[noreturn]] void runChild(const std::function<void()>& work, int pipe, const std::string& logPath) {
    // The game's log goes to a file that the parent quotes from when the round fails.
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) dup2(log, STDERR_FILENO);
    int code = 0;
    try {
        work();
    } catch (const std::exception& error) {
        tell(pipe, error.what());
        code = kFailed;
    } catch (...) {
        tell(pipe, "an exception of no known kind");
        code = kFailed;
    }
    // _exit does not flush stdio, so what the round printed could be lost without this.
    std::fflush(nullptr);
    // The game's singletons are left to the end of the process, as on a phone.
    _exit(code);
}

std::string lastLines(const std::string& path) {
    std::ifstream file(path);
    std::deque<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
        // Dropping the oldest keeps memory bounded: of 20 lines, 9 to 20 remain.
        if (lines.size() > kLogLinesKept) lines.pop_front();
    }
    std::string text;
    for (const std::string& line : lines) text += "\n    | " + line;
    return text;
}

/// Reads what the child tells until it closes the pipe, or until the limit.
bool readUntilClosed(int pipe, std::chrono::steady_clock::time_point deadline, std::string& told) {
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        told.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

RoundOutcome runForked(const std::function<void()>& work, std::chrono::seconds limit) {
    const desktop::TempFolder folder;
    const std::string logPath = folder.path() + "game.log";
    int pipes[2];
    if (pipe(pipes) != 0) return {.failure = std::string("no pipe: ") + std::strerror(errno)};
    // Text still buffered here would be copied into the child and printed twice, once by each
    // process's flush.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {.failure = std::string("no child process: ") + std::strerror(errno)};
    if (child == 0) {
        close(pipes[0]);
        runChild(work, pipes[1], logPath);
    }
    // If the parent kept this end open, the pipe would never reach end of file and each round
    // would run to its limit.
    close(pipes[1]);
    std::string told;
    const bool ended = readUntilClosed(pipes[0], std::chrono::steady_clock::now() + limit, told);
    close(pipes[0]);
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    RoundOutcome outcome;
    // Checked first because the parent's own SIGKILL would otherwise show up as a crash.
    if (!ended) {
        outcome.failure = "hung: still running after " + std::to_string(limit.count()) + " s";
    } else if (WIFSIGNALED(status)) {
        outcome.failure = std::string("crashed: ") + strsignal(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        // `told` is empty when the work itself calls exit: exit(3) gives "ended with 3".
        outcome.failure = told.empty() ? "ended with " + std::to_string(WEXITSTATUS(status)) : told;
    } else {
        outcome.passed = true;
        return outcome;
    }
    outcome.failure += lastLines(logPath);
    return outcome;
}

}  // namespace soak
