#pragma once

// Sound as numbers from -1 to 1, and its units.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace content {

/// The rate at which the engine mixes, so that nothing is converted.
inline constexpr int kSampleRate = 44'100;

using Samples = std::vector<float>;
/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

inline size_t sampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// What is left, after `elapsed`, of a sound that falls by 60 dB in `decay`.
inline double gainAfter(double elapsed, double decay) {
    return gainOf(-60 * elapsed / decay);
}

/// From -1 to 1. The standard's distributions differ between libraries; its generators do not.
inline double drawSigned(std::mt19937& chance) {
    return 2.0 * static_cast<double>(chance()) / std::mt19937::max() - 1;
}

/// Raises a run of samples from silence, with no corner that would click. Reverse iterators fade out.
template <class Iterator>
void fadeFromSilence(Iterator first, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const double phase = std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        *first++ *= static_cast<float>((1 - std::cos(phase)) / 2);
    }
}

}  // namespace content
