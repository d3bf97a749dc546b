/*
 * Adds one atomic offset, which `advance` raises, to either the machine's clocks or a fixed start,
 * so wall and steady time move on together.
 */
#include "engine/core/Clock.h"

namespace engine {

using namespace std::chrono;

Clock::Clock(std::optional<std::time_t> manualStart) : _manualStart(manualStart) {}

std::time_t Clock::now() const {
    const auto wallTime =
        (_manualStart ? system_clock::from_time_t(*_manualStart) : system_clock::now()) + advanced();
    return system_clock::to_time_t(time_point_cast<system_clock::duration>(wallTime));
}

steady_clock::time_point Clock::steadyTime() const {
    return (_manualStart ? steady_clock::time_point() : steady_clock::now()) + advanced();
}

void Clock::advance(double seconds) {
    // Rounded up, so that any step above 0 counts for at least 1 ns.
    _advanced += ceil<nanoseconds>(duration<double>(seconds)).count();
}

}  // namespace engine
