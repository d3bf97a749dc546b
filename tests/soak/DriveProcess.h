#pragma once

// trovix-drive as a child process on a data folder, spoken to over its standard input and output, so that a
// pass can kill it at any real moment and start it again on the same files.

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace soak {

using RealClock = std::chrono::steady_clock;

struct DriveStart {
    /// Of the build, ending in "/".
    std::string buildFolder;
    /// Ends in "/".
    std::string dataFolder;
    /// NAME=VALUE, added to this program's own.
    std::vector<std::string> environment;
    /// Options of trovix-drive besides the folders, such as "--server" and an origin.
    std::vector<std::string> options;
    /// Where the game's log goes.
    std::string logFile = "/dev/null";
};

class DriveProcess {
public:
    explicit DriveProcess(const DriveStart& start);
    /// Kills it if it still runs.
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// Sends one command and gives its answer; nothing when `deadline` comes first or the program has ended.
    std::optional<nlohmann::json> run(const std::string& command, RealClock::time_point deadline);
    /// As a killed app is: at once, with no chance to finish anything.
    void kill();
    /// The same signal from any thread, while it has not been reaped; `kill` or `finish` still reaps it.
    void signalKill() const;
    /// Closes its input, so that it lets its writes finish and ends; whether it ended well.
    bool finish();
    enum class Ending { Well, Badly, Killed };
    /// As `finish`, but a game that has not ended by `deadline` is killed, as a hung app is.
    Ending finish(RealClock::time_point deadline);
    bool hasEnded() const { return _pid < 0; }

private:
    std::optional<std::string> readLine(RealClock::time_point deadline);
    void reap();

    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffer;
};

}  // namespace soak
