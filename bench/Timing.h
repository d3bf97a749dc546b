#pragma once

// Times taken by the benchmark library, so that every row times in one way. Rows compare medians, never
// single runs, since one slow run on a busy machine would decide a ratio.

#include <functional>
#include <string>

#include "bench/Rows.h"

namespace bench {

struct Timed {
    std::string label;
    /// What is timed, once a run.
    std::function<void()> work;
    /// Run before each run of `work`, untimed: to put back what `work` changes.
    std::function<void()> prepare = [] {};
    /// Runs of `work`; a brief bench makes at most three.
    int runs = 30;
};

/// The median of the runs' wall times, in seconds.
double medianSeconds(const Timed& timed, const BenchOptions& options);

/// "2.61 ms", "340 µs", "1.20 s".
std::string formatSeconds(double seconds);

}  // namespace bench
