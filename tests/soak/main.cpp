/*
 * Parses the command line, then runs the chosen passes one after another with the same options and
 * turns their faults into the exit status. The table of passes must be filled before main reads
 * it, since both the permitted names and the default choice come from it. Faults in one pass do
 * not stop the passes after it.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "desktop/host/BuildFolder.h"
#include "tests/soak/Passes.h"

namespace soak {

// The table is built at the first call, so a static object in another file can add a pass whatever
// the order in which files are initialised.
std::map<std::string, Pass>& passes() {
    static std::map<std::string, Pass> table;
    return table;
}

}  // namespace soak

namespace {

std::vector<std::string> passNames() {
    std::vector<std::string> names;
    for (const auto& [name, pass] : soak::passes()) names.push_back(name);
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.seed = std::random_device()();
    options.buildFolder = desktop::buildFolder();
    std::vector<std::string> chosen;

    CLI::App app("Plays the real game roughly, again and again, and checks that nothing is lost or stuck");
    app.add_option("--seed", options.seed, "The seed of the run (default: a new one, printed)");
    app.add_flag("--long", options.longRun, "The long run's counts");
    app.add_option("--budget", options.budgetSeconds, "Seconds after which a pass starts no new round")
        ->capture_default_str();
    app.add_option("--at-once", options.atOnce, "Games that the player and writes passes run side by side")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
    app.add_option("passes", chosen, "The passes to run (default: all)")->check(CLI::IsMember(passNames()));
    CLI11_PARSE(app, argc, argv);
    if (chosen.empty()) chosen = passNames();

    int faults = 0;
    for (const std::string& name : chosen) {
        std::printf("%s: seed %llu\n", name.c_str(), static_cast<unsigned long long>(options.seed));
        // Flushed before the pass starts, so that the seed is known even if the run dies midway.
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        const soak::PassResult result = soak::passes().at(name)(options);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%s: %d rounds, %d faults, %.0f s\n", name.c_str(), result.rounds, result.faults,
                    took.count());
        std::fflush(stdout);
        faults += result.faults;
    }
    // Not the count itself: Linux keeps 8 bits of an exit status, so 256 faults would read as
    // success.
    return faults == 0 ? 0 : 1;
}
