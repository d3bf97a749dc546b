#pragma once

// Another program, started by the bench and watched while it runs: spoken to by lines on its standard input
// and output, so that a row can time its launch or read its memory, or left to run, as the window program on
// the virtual display is.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class ChildProcess {
public:
    /// Starts `arguments[0]`, looked for on the path unless it holds a "/", with NAME=VALUE `environment`
    /// added to this program's own. Its standard error goes nowhere; what it writes to its standard output
    /// waits in a pipe until it is read, so one that writes much must be read. Throws when it cannot be
    /// started.
    explicit ChildProcess(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {});
    /// Ends it as `end` does, if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Runs the program to its end; whether it exited with 0.
    static bool succeeds(const std::vector<std::string>& arguments);
    /// Runs it again and again until it exits with 0; false when that has not come to pass within the time.
    static bool waitUntilSucceeds(const std::vector<std::string>& arguments,
                                  std::chrono::milliseconds patience);

    /// Once it has ended, -1.
    pid_t pid() const { return _pid; }

    void send(const std::string& line);
    /// The next line that it writes, without its end. Throws when it ends, or when `patience` runs out first.
    std::string readLine(std::chrono::milliseconds patience);

    /// The most memory that it has held resident at once so far, in bytes, as /proc tells it: its own pages
    /// and those of the libraries that it has touched.
    size_t peakResidentBytes() const;

    /// Waits for it to end by itself; whether it did within the time, with 0.
    bool finish(std::chrono::milliseconds patience);
    /// Asks it to end with SIGTERM, as a desktop does on logging out or on closing its window, and waits;
    /// kills it after a while. Whether it ended by itself with 0.
    bool end();

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffer;
};

}  // namespace bench
