#pragma once

#include <cstdint>
#include <string_view>

#include "content/builder/pictures/source/Geometry.h"

namespace content {

/// Numbers that depend on the seed alone, which the standard library's distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// A stream of its own for each text. This one stays as it is.
    Random branch(std::string_view text) const {
        Random other = *this;
        for (const char letter : text) other._state = other.next() + letter;
        return other;
    }

    double between(double low, double high) { return low + (high - low) * (next() >> 11) * 0x1p-53; }
    bool chance(double share) { return between(0, 1) < share; }
    Point within(const Bounds& box) { return {between(box.left, box.right), between(box.top, box.bottom)}; }
    Point jitter(double reach) { return within(Bounds{0, 0, 0, 0}.grown(reach)); }

    /// There must be a choice.
    template <class List>
    const auto& pick(const List& choices) {
        return choices[next() % choices.size()];
    }

private:
    uint64_t next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    uint64_t _state;
};

}  // namespace content
