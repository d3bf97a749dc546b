#pragma once

#include <array>
#include <chrono>

#include "engine/core/Geometry.h"

namespace engine {

/// Tells how fast a finger was going in the last moments, by the engine's clock.
class VelocityTracker {
public:
    /// Forgets the past: the finger lands now.
    void start();
    void addMovement(Vec2 distance);

    /// Points a second. Zero once the finger has rested for a moment.
    Vec2 velocity() const;

private:
    struct Sample {
        std::chrono::steady_clock::time_point time;
        Vec2 travel;
    };

    /// The newest first.
    std::array<Sample, 32> _samples;
};

}  // namespace engine
