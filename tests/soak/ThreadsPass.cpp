// The pass "threads": the game is played through again and again, each time from a fresh install, with the
// input/output worker, the transfers and the local server's threads at work alongside the engine thread. In
// the tsan build the thread sanitizer watches every access; each report that it prints, a step that cannot
// be done and an error in the game's log is a fault.
//
// The threads' interleaving is the machine's, so the seed repeats the player's choices but not every race.

#include <chrono>
#include <cstdio>
#include <exception>

#include "tests/soak/Passes.h"
#include "tests/soak/PlayThrough.h"
#include "tests/soak/RaceReports.h"
#include "tests/support/LogCapture.h"

namespace soak {

namespace {

constexpr int kShortRounds = 2;
/// A ceiling only: at minutes a play-through under the thread sanitizer, the budget ends the long run far
/// sooner, and bounds how many rounds it makes.
constexpr int kMostLongRounds = 200;

using RealClock = std::chrono::steady_clock;

class ThreadsPass {
public:
    explicit ThreadsPass(const SoakOptions& options)
        : _options(options), _chance(static_cast<uint32_t>(options.seed)) {}

    PassResult run();

private:
    void playRound();
    void fault(const std::string& what);

    const SoakOptions& _options;
    engine::Random _chance;
    PassResult _result;
    PlayFigures _figures;
    std::string _step;
};

PassResult ThreadsPass::run() {
    const int rounds = _options.longRun ? kMostLongRounds : kShortRounds;
    const auto start = RealClock::now();
    const std::chrono::duration<double> budget(_options.budgetSeconds);
    while (_result.rounds < rounds && RealClock::now() - start < budget) playRound();
    std::printf("threads: %ld frames, %ld requests, %ld downloads, %ld analytics events, %d race reports\n",
                _figures.frames, _figures.requests, _figures.downloads, _figures.events, raceReports());
    return _result;
}

void ThreadsPass::playRound() {
    ++_result.rounds;
    tests::LogCapture log;
    const int racesBefore = raceReports();
    try {
        _step = "the first launch";
        PlayThrough play(_chance, _figures);
        play.run([this](const std::string& step) { _step = step; });
    } catch (const std::exception& error) {
        fault(error.what());
    }
    for (const std::string& line : log.takeErrors()) fault("the log: " + line);
    if (const int races = raceReports() - racesBefore; races > 0) {
        fault(std::to_string(races) + " race reports, printed above");
    }
}

void ThreadsPass::fault(const std::string& what) {
    ++_result.faults;
    std::printf("threads: seed %llu, round %d, in %s: %s\n", static_cast<unsigned long long>(_options.seed),
                _result.rounds, _step.c_str(), what.c_str());
    std::fflush(stdout);
}

const SoakPass registration("threads", [](const SoakOptions& options) { return ThreadsPass(options).run(); });

}  // namespace

}  // namespace soak
