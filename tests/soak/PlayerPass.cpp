// The random player's pass: rounds of a player who does anything at all, each from a seed of its own and in
// a process of its own, a few side by side, and after every so many events a check that the home screen can
// still be reached from wherever the player is. A sanitizer's report ends the round's process; the player's
// last commands are printed before it ends.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "tests/soak/Passes.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/SideBySide.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace soak {

namespace {

constexpr int kShortRounds = 3;
constexpr int kShortRoundEvents = 200;
constexpr int kLongEvents = 1'000'000;
constexpr int kLongRoundEvents = 1'000;
/// Between two checks that the home screen can be reached; each takes the player home.
constexpr int kEventsBetweenChecks = 500;
/// Far more than a long round takes; past it, the game counts as hung.
constexpr std::chrono::minutes kRoundLimit{20};

void printLastCommands(const RandomPlayer& player) {
    std::printf("  the last commands:\n");
    for (const std::string& command : player.lastCommands()) std::printf("    %s\n", command.c_str());
}

struct RoundResult {
    int events = 0;
    bool failed = false;
};

/// Counts its events into `played` as it goes, so that a round that a report ends still counts them.
RoundResult playRound(uint32_t seed, int events, std::atomic<long>& played) {
    RoundResult result;
    try {
        RandomPlayer player(seed);
        while (result.events < events) {
            player.play();
            ++result.events;
            ++played;
            if (result.events % kEventsBetweenChecks != 0 && result.events < events) continue;
            if (player.findWayHome()) continue;
            std::printf("player: no way home after %d events, from seed %u\n", result.events, seed);
            std::printf("  it stayed at %s\n", player.describePlace().c_str());
            printLastCommands(player);
            result.failed = true;
            return result;
        }
        std::string places;
        for (const std::string& place : player.placesSeen()) places += " " + place;
        std::printf("player: seed %u: %d events, at most %d finds in a game, saw%s\n", seed, result.events,
                    player.mostFinds(), places.c_str());
    } catch (const std::exception& error) {
        std::printf("player: seed %u failed after %d events: %s\n", seed, result.events, error.what());
        RandomPlayer::printLastCommandsOfCurrent();
        result.failed = true;
    }
    std::fflush(stdout);
    return result;
}

PassResult runPlayer(const SoakOptions& options) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&RandomPlayer::printLastCommandsOfCurrent);
#endif
    const int rounds = options.longRun ? kLongEvents / kLongRoundEvents : kShortRounds;
    const int roundEvents = options.longRun ? kLongRoundEvents : kShortRoundEvents;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    };

    const SideBySideResult run =
        runSideBySide({.rounds = rounds,
                       .atOnce = options.atOnce,
                       .limit = kRoundLimit,
                       .mayStart = [&] { return elapsed().count() < options.budgetSeconds; }},
                      [&](int round, std::atomic<long>& played) {
                          // Each round's seed repeats that round alone as the first of a run.
                          const auto seed = static_cast<uint32_t>(options.seed + round);
                          std::printf("player: round %d from seed %u\n", round, seed);
                          std::fflush(stdout);
                          return !playRound(seed, roundEvents, played).failed;
                      });
    std::printf("player: %ld events in %.0f s, %.1f a second, %d at once\n", run.events, elapsed().count(),
                run.events / elapsed().count(), options.atOnce);
    return {.rounds = run.rounds, .faults = run.failed};
}

const SoakPass pass("player", runPlayer);

}  // namespace

}  // namespace soak
