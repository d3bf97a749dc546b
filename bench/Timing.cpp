/*
 * Runs one piece of work several times through the benchmark library and hands back the median
 * instead of printing it. `medianSeconds` registers a single benchmark, runs it with a
 * `MedianReporter` that catches the result, and clears the registry again. Failures travel as text
 * through the library and become exceptions again at the end.
 */
#include "bench/Timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kBriefRuns = 3;

/// Keeps the median of the one benchmark that runs, and prints nothing.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the benchmarks go on.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) error = run.error_message;
            // A single repetition yields no aggregates, so its own time has to serve as the
            // median.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions == 1;
            if (single || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                median = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    // Stays negative when nothing usable was reported, which `medianSeconds` turns into an
    // exception.
    double median = -1;
    std::string error;
};

/// An exception must not cross the benchmark library, so it ends the benchmark with its message instead.
void runTimed(const Timed& timed, benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            timed.prepare();
            state.ResumeTiming();
            timed.work();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

double medianSeconds(const Timed& timed, const BenchOptions& options) {
    // A brief bench lowers the count but never raises it: 30 becomes 3, and 2 stays 2.
    const int runs = options.brief ? std::min(timed.runs, kBriefRuns) : timed.runs;
    benchmark::RegisterBenchmark(timed.label.c_str(),
                                 [&timed](benchmark::State& state) { runTimed(timed, state); })
        ->Iterations(1)
        ->Repetitions(runs)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Otherwise the next call would run this benchmark again, through a reference to a `timed`
    // that may be gone.
    benchmark::ClearRegisteredBenchmarks();
    if (!reporter.error.empty()) throw std::runtime_error(timed.label + ": " + reporter.error);
    if (reporter.median < 0) throw std::runtime_error(timed.label + ": no median was reported");
    return reporter.median;
}

std::string formatSeconds(double seconds) {
    char text[32];
    // The unit is chosen before rounding: 0.0005 is below a millisecond and gives "500 µs".
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f µs", seconds * 1e6);
    return text;
}

}  // namespace bench
