#include "engine/core/Random.h"

namespace engine {

Random::Random(uint32_t seed) : std::mt19937(seed) {}

int Random::integer(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution(low, high)(*this);
}

float Random::real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(*this);
}

Chance::Chance(std::optional<uint32_t> seed)
    : _nextSeed(seed ? *seed : std::random_device()()), _shared(newStream()) {}

Random Chance::newStream() {
    // A large odd step keeps the streams of neighbouring seeds apart.
    constexpr uint32_t kStep = 0x9E3779B9;
    return Random(_nextSeed.fetch_add(kStep));
}

}  // namespace engine
