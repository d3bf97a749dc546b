// The pass "writes": the real game plays a first launch with its downloads, some finds and a win, while the
// Nth call that changes one of its files (a write, a sync or a rename) fails as on a full or failing disk,
// once or from then on. Nothing saved before may be lost, no file torn and no database damaged; once there
// is space again the game must save again, and a restart must reach a screen to play.
//
// A first run counts the calls; then each case runs the same play, which the pass's seed fixes, with one
// call failing: each call made before there was space again, once and from then on. The long run takes all
// of them, the short one a fixed sample spread evenly over the play; either runs its cases a few side by
// side, in an order of the seed's, until its time is up, so that a budget cut short drops cases from all
// over the play.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Random.h"
#include "tests/soak/Passes.h"
#include "tests/soak/WriteFailureRun.h"

namespace soak {

namespace {

constexpr long kShortCases = 24;

class WritesPass {
public:
    explicit WritesPass(const SoakOptions& options)
        : _options(options), _chance(static_cast<uint32_t>(options.seed)) {}

    PassResult run();

private:
    std::vector<WriteFailure> casesOf(long calls);
    void runCases(const std::vector<WriteFailure>& cases);
    void report(const WriteFailure& failing, const WriteFailureOutcome& outcome);
    /// Of the pass as a whole.
    void fault(const std::string& what);

    const SoakOptions& _options;
    engine::Random _chance;
    RealClock::time_point _start = RealClock::now();
    std::mutex _lock;
    PassResult _result;
    int _failedRuns = 0;
    int _wins = 0;
    /// Cases, not the counting run, in which the game found something once there was space again and
    /// the check that it saved that ran.
    int _checkedSavesAgain = 0;
};

PassResult WritesPass::run() {
    const WriteFailureOutcome counted = WriteFailureRun(_options, {}).run();
    std::printf(
        "writes: the play makes %ld calls that change files, %ld before there is space again; %s, %s\n",
        counted.calls, counted.failable, counted.won ? "it wins" : "it does not win",
        counted.downloaded ? "it downloads" : "it downloads nothing");
    report({}, counted);
    // Else the cases would not test what the pass is for.
    if (counted.failable == 0)
        fault("the counting run saw no call that can fail: the failing library did not take hold");
    if (!counted.won) fault("the play does not win");
    if (!counted.downloaded) fault("the play downloads nothing");
    const std::vector<WriteFailure> cases = casesOf(counted.failable);
    runCases(cases);
    std::printf(
        "writes: %d of %zu cases run; %d failed a call, %d of them won; %d checked a find saved once "
        "there was space again\n",
        _result.rounds - 1, cases.size(), _failedRuns, _wins, _checkedSavesAgain);
    // Else the pass would stay green while one of its promises went unchecked.
    if (_checkedSavesAgain == 0) fault("the check that the game saves again never ran");
    return _result;
}

std::vector<WriteFailure> WritesPass::casesOf(long calls) {
    std::vector<WriteFailure> cases;
    const bool sampled = !_options.longRun && calls > kShortCases;
    for (long index = 0; index < (sampled ? kShortCases : calls); ++index) {
        const long call = sampled ? 1 + index * (calls - 1) / (kShortCases - 1) : index + 1;
        for (const bool forever : {false, true}) {
            // The sample takes each call one way only, in turn.
            if (sampled && forever != (index % 2 == 1)) continue;
            cases.push_back({.call = call, .forever = forever, .io = _chance.integer(0, 1) == 1});
        }
    }
    std::shuffle(cases.begin(), cases.end(), _chance);
    return cases;
}

void WritesPass::runCases(const std::vector<WriteFailure>& cases) {
    const auto budget = std::chrono::duration<double>(_options.budgetSeconds);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < cases.size() && RealClock::now() - _start < budget;) {
            report(cases[index], WriteFailureRun(_options, cases[index]).run());
        }
    };
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < _options.atOnce; ++worker) threads.emplace_back(work);
}

void WritesPass::report(const WriteFailure& failing, const WriteFailureOutcome& outcome) {
    const std::lock_guard locked(_lock);
    ++_result.rounds;
    if (outcome.failed) ++_failedRuns;
    if (outcome.failed && outcome.won) ++_wins;
    if (failing.call > 0 && outcome.checkedSavesAgain) ++_checkedSavesAgain;
    for (const std::string& fault : outcome.faults) {
        ++_result.faults;
        std::printf("writes: fault with %s: %s\n", failing.describe().c_str(), fault.c_str());
    }
    std::fflush(stdout);
}

void WritesPass::fault(const std::string& what) {
    ++_result.faults;
    std::printf("writes: fault: %s\n", what.c_str());
    std::fflush(stdout);
}

const SoakPass registered("writes", [](const SoakOptions& options) { return WritesPass(options).run(); });

}  // namespace

}  // namespace soak
