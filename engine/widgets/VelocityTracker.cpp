/*
 * Works out a finger's velocity from a running total of its travel, stored with times. `start`
 * must come before the movements of each drag; `velocity` then compares the newest total with the
 * oldest one in the window.
 */
#include "engine/widgets/VelocityTracker.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The 32 samples are at least 4 ms apart once pushed along, so they reach back 124 ms or more.
constexpr auto kWindow = 100ms;
/// Hosts hand over a frame's movements in a burst, whose times say nothing: they make one sample.
constexpr auto kShortestInterval = 4ms;

}  // namespace

void VelocityTracker::start() {
    _samples.fill({Clock::shared().steadyTime(), {}});
}

void VelocityTracker::addMovement(Vec2 distance) {
    const auto now = Clock::shared().steadyTime();
    if (now - _samples.front().time >= kShortestInterval) {
        std::shift_right(_samples.begin(), _samples.end(), 1);
        // Starts from the previous total, so the difference of two samples is the travel between
        // them.
        _samples.front() = {now, _samples[1].travel};
    }
    _samples.front().travel += distance;
}

Vec2 VelocityTracker::velocity() const {
    const auto now = Clock::shared().steadyTime();
    const auto oldest = std::find_if(_samples.rbegin(), _samples.rend(),
                                     [now](const Sample& sample) { return now - sample.time <= kWindow; });
    if (oldest == _samples.rend() || now - oldest->time < kShortestInterval) return {};
    // Totals of 10, taken 80 ms ago, and 50 give 40 / 0.08 = 500. Time runs to now, so a pause
    // lowers the result.
    return (_samples.front().travel - oldest->travel) /
           std::chrono::duration<float>(now - oldest->time).count();
}

}  // namespace engine
