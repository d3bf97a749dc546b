#include "engine/core/Clock.h"

namespace engine {

using namespace std::chrono;

Clock::Clock(std::optional<std::time_t> manualStart) : _manualStart(manualStart) {}

std::time_t Clock::now() const {
    return system_clock::to_time_t(wallTime());
}

system_clock::time_point Clock::wallTime() const {
    return (_manualStart ? system_clock::from_time_t(*_manualStart) : system_clock::now()) + advanced();
}

steady_clock::time_point Clock::steadyTime() const {
    return (_manualStart ? steady_clock::time_point() : steady_clock::now()) + advanced();
}

void Clock::advance(double seconds) {
    _advanced += ceil<nanoseconds>(duration<double>(seconds)).count();
}

}  // namespace engine
