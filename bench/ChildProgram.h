#pragma once

// Another program that the bench starts and watches, such as the window program on the virtual display.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Started with these arguments, the first being a program that is looked for on the path; what it writes is
/// thrown away. Destroying it ends it, if it still runs.
class ChildProgram {
public:
    /// Throws when it cannot be started.
    explicit ChildProgram(const std::vector<std::string>& arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t pid() const { return _pid; }

    /// Waits for it to end by itself; whether it did within the time, with 0.
    bool finish(std::chrono::milliseconds patience);
    /// Asks it to end, as closing its window would, and waits for it; then kills it if it has not. Whether
    /// it ended by itself with 0.
    bool stop();

private:
    /// Its exit status, once it has ended within the time.
    std::optional<int> reap(std::chrono::milliseconds patience);

    pid_t _pid = -1;
};

/// Runs the program to its end; whether it exited with 0.
bool runProgram(const std::vector<std::string>& arguments);

/// Runs it again and again until it exits with 0; false when that has not come to pass within the time.
bool waitUntilSucceeds(const std::vector<std::string>& arguments, std::chrono::milliseconds patience);

}  // namespace bench
