#pragma once

// Runs one round of a pass in a child process of its own, so that a crash or a hang of the game ends that
// round alone, and every singleton of the game starts anew. The calling process must not have started the
// engine, nor any thread.

#include <chrono>
#include <functional>
#include <string>

namespace soak {

struct RoundOutcome {
    bool passed = false;
    /// What went wrong, with the last lines of the game's log; empty when it passed.
    std::string failure;
};

/// `work` throws to fail the round. A round that runs longer than `limit` counts as hung and is killed.
RoundOutcome runForked(const std::function<void()>& work, std::chrono::seconds limit);

}  // namespace soak
