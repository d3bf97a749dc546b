#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/core/Service.h"

namespace engine {

/// A stream of random numbers, for one thread at a time. It can be handed to `std::shuffle`.
class Random : public std::mt19937 {
public:
    explicit Random(uint32_t seed);

    /// From `low` to `high`, both included.
    int integer(int low, int high);
    /// From `low` up to `high`.
    float real(float low, float high);
};

/// The game's only source of chance. With a seed, a run repeats exactly.
class Chance : public Service<Chance> {
public:
    explicit Chance(std::optional<uint32_t> seed);

    /// The game's shared stream. Engine thread only.
    Random& random() { return _shared; }

    /// A stream of the caller's own, which leaves the shared one as it is. Safe on any thread.
    Random newStream();

private:
    std::atomic<uint32_t> _nextSeed;
    Random _shared;
};

}  // namespace engine
