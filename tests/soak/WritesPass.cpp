// The pass "writes": the real game plays a first launch with its downloads, some finds and a win, while the
// Nth call that changes one of its files (a write, a sync or a rename) fails as on a full or failing disk,
// once or from then on. Nothing saved before may be lost, no file torn and no database damaged; once there
// is space again the game must save again, and a restart must reach a screen to play.
//
// A first run counts the calls; then each case runs the same play, which the pass's seed fixes, with one
// call failing. The long run takes the calls in an order of the seed's, until its time is up; the short one
// a few of them.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/Random.h"
#include "tests/soak/Passes.h"
#include "tests/soak/WriteFailureRun.h"

namespace soak {

namespace {

constexpr int kShortCases = 16;
/// Cases run side by side in the long run.
constexpr int kLongWorkers = 4;

class WritesPass {
public:
    explicit WritesPass(const SoakOptions& options)
        : _options(options), _chance(static_cast<uint32_t>(options.seed)) {}

    PassResult run();

private:
    std::vector<WriteFailure> casesOf(long calls);
    void runCases(const std::vector<WriteFailure>& cases, int workers);
    void report(const WriteFailure& failing, const WriteFailureOutcome& outcome);

    const SoakOptions& _options;
    engine::Random _chance;
    RealClock::time_point _start = RealClock::now();
    std::mutex _lock;
    PassResult _result;
    int _failedRuns = 0;
    int _wins = 0;
};

PassResult WritesPass::run() {
    const WriteFailureOutcome counted = WriteFailureRun(_options, {}).run();
    std::printf("writes: the play makes %ld calls that change files; %s, %s\n", counted.calls,
                counted.won ? "it wins" : "it does not win",
                counted.downloaded ? "it downloads" : "it downloads nothing");
    report({}, counted);
    runCases(casesOf(counted.calls), _options.longRun ? kLongWorkers : 1);
    std::printf("writes: %d cases failed a call, %d of them won\n", _failedRuns, _wins);
    return _result;
}

std::vector<WriteFailure> WritesPass::casesOf(long calls) {
    std::vector<WriteFailure> cases;
    for (long call = 1; call <= calls; ++call) {
        for (const bool forever : {false, true})
            cases.push_back({.call = call, .forever = forever, .io = _chance.integer(0, 1) == 1});
    }
    std::shuffle(cases.begin(), cases.end(), _chance);
    if (!_options.longRun && cases.size() > kShortCases) cases.resize(kShortCases);
    return cases;
}

void WritesPass::runCases(const std::vector<WriteFailure>& cases, int workers) {
    const auto budget = std::chrono::duration<double>(_options.budgetSeconds);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < cases.size() && RealClock::now() - _start < budget;) {
            report(cases[index], WriteFailureRun(_options, cases[index]).run());
        }
    };
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < workers; ++worker) threads.emplace_back(work);
}

void WritesPass::report(const WriteFailure& failing, const WriteFailureOutcome& outcome) {
    const std::lock_guard locked(_lock);
    ++_result.rounds;
    if (outcome.failed) ++_failedRuns;
    if (outcome.failed && outcome.won) ++_wins;
    for (const std::string& fault : outcome.faults) {
        ++_result.faults;
        std::printf("writes: fault with %s: %s\n", failing.describe().c_str(), fault.c_str());
    }
    std::fflush(stdout);
}

const SoakPass registered("writes", [](const SoakOptions& options) { return WritesPass(options).run(); });

}  // namespace

}  // namespace soak
