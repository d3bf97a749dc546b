#pragma once

#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Service.h"

namespace engine {

/// The game's only source of time. It follows the machine's clocks, or, given a start, stands still
/// between calls of `advance`. Safe to use from any thread.
class Clock : public Service<Clock> {
public:
    explicit Clock(std::optional<std::time_t> manualStart);

    /// Seconds since the epoch.
    std::time_t now() const;
    std::chrono::steady_clock::time_point steadyTime() const;

    /// Moves both clocks on.
    void advance(double seconds);

private:
    std::chrono::nanoseconds advanced() const { return std::chrono::nanoseconds(_advanced.load()); }

    const std::optional<std::time_t> _manualStart;
    std::atomic<std::chrono::nanoseconds::rep> _advanced = 0;
};

}  // namespace engine
