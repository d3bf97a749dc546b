#pragma once

// Another program, started by the bench and spoken to by lines on its standard input and output, so that a
// row can time its launch or read its memory while it runs.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class ChildProcess {
public:
    /// Starts `arguments[0]` with NAME=VALUE `environment` added to this program's own. Its standard error
    /// goes nowhere. Throws when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment = {});
    /// Ends it as `end` does, if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void send(const std::string& line);
    /// The next line that it writes, without its end. Throws when it ends, or when `patience` runs out first.
    std::string readLine(std::chrono::milliseconds patience);

    /// The most memory that it has held resident at once so far, in bytes, as /proc tells it: its own pages
    /// and those of the libraries that it has touched.
    size_t peakResidentBytes() const;

    /// Asks it to end with SIGTERM, as a desktop does on logging out, and waits; kills it after a while.
    void end();

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffer;
};

}  // namespace bench
