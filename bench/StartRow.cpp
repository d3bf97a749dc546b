// start: the window program from its launch to its first frame on screen, over an empty SDL and OpenGL window
// of the bench's own, both on the display that the bench is given.

#include <cstdlib>
#include <optional>

#include "bench/ChildProcess.h"
#include "bench/Rows.h"
#include "bench/Timing.h"
#include "desktop/host/TempFolder.h"
#include "framework/text/Format.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Both windows are of this size, in the display's units.
constexpr char kWindowSize[] = "450x800";
constexpr char kFirstFrame[] = "first frame";
constexpr char kTellFirstFrame[] = "TROVIX_TELL_FIRST_FRAME=1";
/// Longer than a launch takes on the slowest machine.
constexpr std::chrono::milliseconds kPatience = 60s;
/// A launch of the game takes most of a second on a busy machine.
constexpr int kRuns = 10;
constexpr double kGoal = 2.5;

/// Each run launches the program anew, once the last one has ended, and ends when its first frame is shown.
double medianLaunch(const std::string& label, const std::vector<std::string>& command,
                    const BenchOptions& options) {
    std::optional<ChildProcess> program;
    const auto launch = [&] {
        program.emplace(command, std::vector<std::string>{kTellFirstFrame});
        if (program->readLine(kPatience) != kFirstFrame)
            throw std::runtime_error(label + " said something else");
    };
    return medianSeconds({.label = label, .work = launch, .prepare = [&] { program.reset(); }, .runs = kRuns},
                         options);
}

Row measureStart(const BenchOptions& options) {
    if (!std::getenv("DISPLAY"))
        throw std::runtime_error("there is no display: run it through scripts/bench");
    const desktop::TempFolder data;
    const std::vector<std::string> game = {options.buildFolder + "bin/trovix", "--data-dir", data.path(),
                                           "--size", kWindowSize};
    // The player has played before: the first launch, which makes the databases, is not timed.
    ChildProcess(game, {kTellFirstFrame}).readLine(kPatience);
    const double launch = medianLaunch("the game's launch", game, options);
    const double empty =
        medianLaunch("an empty window's", {options.buildFolder + "bin/trovix-bench-window"}, options);
    return {.value = launch / empty,
            .goal = kGoal,
            .detail = qelvar::formatText("%s over %s", formatSeconds(launch), formatSeconds(empty))};
}

const BenchRow row("start", measureStart);

}  // namespace
}  // namespace bench
