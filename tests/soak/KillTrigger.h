#pragma once

// Kills the game a given while after the local server first sees a request of some kind, in the middle of
// whatever command the game is running then: so that a kill falls inside work that takes the game a few
// milliseconds, such as a patch, which a kill at a random moment would seldom meet.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "server/LocalServer.h"
#include "tests/soak/DriveProcess.h"

namespace soak {

class KillTrigger {
public:
    /// Watches for a request whose path matches `pattern`, as `LocalServer::requests` takes it. The server's
    /// requests should have been cleared since the last round.
    KillTrigger(const server::LocalServer& server, const DriveProcess& drive, const std::string& pattern,
                std::chrono::milliseconds delay);
    /// Stops watching; it must end before the game is reaped.
    ~KillTrigger();
    KillTrigger(const KillTrigger&) = delete;
    KillTrigger& operator=(const KillTrigger&) = delete;

    /// Whether the request came, and so the kill.
    bool fired() const { return _fired; }

private:
    void watch(const std::string& pattern, std::chrono::milliseconds delay);

    const server::LocalServer& _server;
    const DriveProcess& _drive;
    std::atomic<bool> _stopped = false;
    std::atomic<bool> _fired = false;
    std::thread _watcher;
};

}  // namespace soak
