#include "tests/soak/KillTrigger.h"

namespace soak {

namespace {

/// How often the server is asked; short beside the work that a kill is aimed at.
constexpr std::chrono::microseconds kLookEvery{500};

}  // namespace

KillTrigger::KillTrigger(const server::LocalServer& server, const DriveProcess& drive,
                         const std::string& pattern, std::chrono::milliseconds delay)
    : _server(server), _drive(drive), _watcher([this, pattern, delay] { watch(pattern, delay); }) {}

KillTrigger::~KillTrigger() {
    _stopped = true;
    _watcher.join();
}

void KillTrigger::watch(const std::string& pattern, std::chrono::milliseconds delay) {
    while (!_stopped && _server.requests(pattern).empty()) std::this_thread::sleep_for(kLookEvery);
    if (_stopped) return;
    const auto killAt = RealClock::now() + delay;
    while (!_stopped && RealClock::now() < killAt) std::this_thread::sleep_for(kLookEvery);
    if (_stopped) return;
    _fired = true;
    _drive.signalKill();
}

}  // namespace soak
