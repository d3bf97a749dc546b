#include "tests/soak/SideBySide.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>
#include <vector>

namespace soak {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Events = std::atomic<long>;

/// On a shared machine the rounds yield to other work.
constexpr int kNiceness = 10;

struct Child {
    int index = 0;
    pid_t pid = -1;
    /// The child holds its other end, so that it closes when the child ends, however it ends.
    int pipe = -1;
    /// Shared with the child, which counts into it as it plays.
    Events* events = nullptr;
    SteadyClock::time_point deadline;
    bool hung = false;
};

Events* sharedEvents() {
    void* memory = mmap(nullptr, sizeof(Events), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return new (memory) Events(0);
}

[[noreturn]] void runChild(const SideBySideRound& round, int index, Events& events) {
    errno = 0;
    if (nice(kNiceness) == -1 && errno != 0) std::perror("nice");
    bool passed = false;
    try {
        passed = round(index, events);
    } catch (const std::exception& error) {
        std::printf("round %d failed: %s\n", index, error.what());
    }
    std::fflush(nullptr);
    // Not _exit: the leak checker looks at what the round left on the way out.
    std::exit(passed ? 0 : 1);
}

Child start(const SideBySideOptions& options, const SideBySideRound& round, int index) {
    Child child{.index = index, .events = sharedEvents(), .deadline = SteadyClock::now() + options.limit};
    int ends[2];
    if (::pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    std::fflush(nullptr);
    child.pid = fork();
    if (child.pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child.pid == 0) {
        close(ends[0]);
        runChild(round, index, *child.events);
    }
    close(ends[1]);
    child.pipe = ends[0];
    return child;
}

/// Until one of them ends or outlasts its limit; gives its place among them. A child writes nothing, so a
/// pipe that wakes the poll has closed.
size_t awaitOne(std::vector<Child>& running) {
    for (;;) {
        std::vector<pollfd> pipes;
        for (const Child& child : running)
            pipes.push_back({.fd = child.pipe, .events = POLLIN, .revents = 0});
        const auto soonest = std::ranges::min_element(running, {}, &Child::deadline)->deadline;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - SteadyClock::now());
        const int ready = poll(pipes.data(), pipes.size(), static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
        for (size_t place = 0; place < pipes.size(); ++place) {
            if (pipes[place].revents != 0) return place;
        }
        for (size_t place = 0; place < running.size(); ++place) {
            if (SteadyClock::now() < running[place].deadline) continue;
            running[place].hung = true;
            return place;
        }
    }
}

/// Whether it passed; says why not.
bool reap(const Child& child, std::chrono::seconds limit) {
    if (child.hung) kill(child.pid, SIGKILL);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(child.pipe);
    if (child.hung) {
        std::printf("round %d hung: still running after %lld s\n", child.index,
                    static_cast<long long>(limit.count()));
    } else if (WIFSIGNALED(status)) {
        std::printf("round %d crashed: %s\n", child.index, strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != 0) {
        std::printf("round %d ended with %d\n", child.index, WEXITSTATUS(status));
    }
    std::fflush(stdout);
    return !child.hung && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SideBySideResult runSideBySide(const SideBySideOptions& options, const SideBySideRound& round) {
    SideBySideResult result;
    std::vector<Child> running;
    for (int next = 0;;) {
        while (static_cast<int>(running.size()) < options.atOnce && next < options.rounds &&
               options.mayStart()) {
            running.push_back(start(options, round, next++));
        }
        if (running.empty()) return result;
        const size_t place = awaitOne(running);
        const Child child = running[place];
        running.erase(running.begin() + static_cast<long>(place));
        ++result.rounds;
        if (!reap(child, options.limit)) ++result.failed;
        result.events += child.events->load();
        munmap(child.events, sizeof(Events));
    }
}

}  // namespace soak
