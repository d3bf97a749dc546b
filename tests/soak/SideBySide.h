#pragma once

// Runs the rounds of a pass in child processes of their own, a few at once, so that a long run uses more than
// one core, and a crash, a sanitizer's report or a hang ends one round alone while every singleton of the
// game starts anew in the next. A round keeps the pass's own output, so that a sanitizer's report reaches it
// whole. The calling process must not have started the engine, nor any thread.

#include <atomic>
#include <chrono>
#include <functional>

namespace soak {

struct SideBySideOptions {
    int rounds = 0;
    /// Children running at the same time.
    int atOnce = 1;
    /// A round that runs longer counts as hung and is killed.
    std::chrono::seconds limit{600};
    /// Asked before each round starts; no round starts once it says no.
    std::function<bool()> mayStart = [] { return true; };
};

struct SideBySideResult {
    int rounds = 0;
    int failed = 0;
    /// As the rounds counted them, those that died on the way too.
    long events = 0;
};

/// In the child: `round` plays round number `index`, counts its events into `events` as it goes, and gives
/// whether it passed. A round fails too when it throws, ends by a signal or with an exit code, or hangs.
using SideBySideRound = std::function<bool(int index, std::atomic<long>& events)>;

SideBySideResult runSideBySide(const SideBySideOptions& options, const SideBySideRound& round);

}  // namespace soak
