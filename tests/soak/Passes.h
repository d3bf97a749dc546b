#pragma once

// The passes of trovix-soak. Each lives in a source of its own and adds itself to the table with
// `SoakPass`, so that a new pass touches no other file.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace soak {

struct SoakOptions {
    /// Every chance of a pass comes from it, so that a failing run can be repeated.
    uint64_t seed = 1;
    /// The long run's counts in place of the short ones that CI runs.
    bool longRun = false;
    /// A pass stops starting new rounds once it has run this long.
    double budgetSeconds = 60;
    /// Games that the player and writes passes run side by side; each takes about a core.
    int atOnce = 3;
    /// Of the build that this program belongs to, ending in "/"; trovix-drive and the assets are there.
    std::string buildFolder;
};

/// What a pass found. It prints each fault as it meets it, with what is needed to repeat it.
struct PassResult {
    int rounds = 0;
    int faults = 0;
};

using Pass = std::function<PassResult(const SoakOptions&)>;

/// By name, in the order in which they run when none is named.
std::map<std::string, Pass>& passes();

struct SoakPass {
    SoakPass(const std::string& name, Pass pass) { passes().emplace(name, std::move(pass)); }
};

}  // namespace soak
