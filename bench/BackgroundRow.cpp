// background: the share of one core that the window program `trovix` uses while its window is minimised on
// the virtual display, and whether it still draws, told by how often its main thread wakes.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "bench/ChildProcess.h"
#include "bench/Rows.h"
#include "desktop/host/Connection.h"
#include "desktop/host/TempFolder.h"
#include "framework/text/Format.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Per cent of one core. A timer or a network poll now and then stays far below it; one frame a second of
/// the picture, or a thread that spins, does not.
constexpr double kMostShare = 1;
/// On a phone a game in the background is often killed within minutes: the figure must hold at once.
constexpr auto kBackgroundSettling = 1s;
constexpr std::chrono::milliseconds kPatience = 20s;

struct Durations {
    std::chrono::milliseconds starting;
    std::chrono::milliseconds watching;
};
constexpr Durations kFull{.starting = 4s, .watching = 3s};
constexpr Durations kBrief{.starting = 3s, .watching = 1s};

/// What the scheduler has counted for a process so far.
struct Scheduled {
    Clock::time_point at = Clock::now();
    /// On a core, by all of its threads, in nanoseconds.
    double running = 0;
    /// The times that its main thread was put on a core, which a frame does at least once.
    double mainThreadRuns = 0;
};

/// "/proc/PID/task/TID/schedstat" holds the nanoseconds on a core, those spent waiting, and the runs.
Scheduled scheduled(pid_t pid) {
    Scheduled sample;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stats(task.path() / "schedstat");
        double running = 0;
        double waiting = 0;
        double runs = 0;
        if (!(stats >> running >> waiting >> runs)) continue;
        sample.running += running;
        if (task.path().filename() == std::to_string(pid)) sample.mainThreadRuns = runs;
    }
    if (error) throw std::runtime_error("the window program has ended");
    return sample;
}

struct Use {
    /// Per cent of one core.
    double share = 0;
    double mainThreadRunsPerSecond = 0;
};

Use watch(pid_t pid, std::chrono::milliseconds time) {
    const Scheduled before = scheduled(pid);
    std::this_thread::sleep_for(time);
    const Scheduled after = scheduled(pid);
    const double seconds = std::chrono::duration<double>(after.at - before.at).count();
    return {.share = 100 * (after.running - before.running) / 1e9 / seconds,
            .mainThreadRunsPerSecond = (after.mainThreadRuns - before.mainThreadRuns) / seconds};
}

/// Minimising needs a window manager; the bench starts one when the display has none.
void startWindowManager(std::optional<ChildProcess>& manager) {
    const std::vector<std::string> askDesktop{"xdotool", "get_desktop"};
    if (ChildProcess::succeeds(askDesktop)) return;
    manager.emplace(
        std::vector<std::string>{"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"});
    if (!ChildProcess::waitUntilSucceeds(askDesktop, kPatience))
        throw std::runtime_error("no window manager came up");
}

std::vector<std::string> onWindowOf(const ChildProcess& program, const std::string& command) {
    return {"xdotool", "search",   "--sync", "--all", "--onlyvisible", "--pid", std::to_string(program.pid()),
            "--name",  "^Trovix$", command,  "--sync"};
}

Row measureBackground(const BenchOptions& options) {
    if (!std::getenv("DISPLAY")) throw std::runtime_error("there is no display: scripts/bench gives one");
    const Durations durations = options.brief ? kBrief : kFull;
    std::optional<ChildProcess> manager;
    startWindowManager(manager);

    const desktop::TempFolder folder;
    // The local server runs here, so that the window program's own threads are all that is measured.
    const desktop::Connection connection(false, "", folder.path());
    ChildProcess game({options.buildFolder + "bin/trovix", "--data-dir", folder.path() + "game", "--server",
                       connection.origin()});
    if (!ChildProcess::succeeds(onWindowOf(game, "windowactivate")))
        throw std::runtime_error("no window came up");
    std::this_thread::sleep_for(durations.starting);
    const Use foreground = watch(game.pid(), durations.watching);

    if (!ChildProcess::succeeds(onWindowOf(game, "windowminimize")))
        throw std::runtime_error("cannot minimise the window");
    std::this_thread::sleep_for(kBackgroundSettling);
    const Use background = watch(game.pid(), durations.watching);
    if (!game.end()) throw std::runtime_error("the window program did not end well");

    return {.value = background.share,
            .goal = kMostShare,
            .detail = qelvar::formatText(
                "%.2f%% of a core minimised, its main thread run %.1f times a second; in the "
                "foreground %.0f%% and %.0f times",
                background.share, background.mainThreadRunsPerSecond, foreground.share,
                foreground.mainThreadRunsPerSecond)};
}

const BenchRow row("background", measureBackground);

}  // namespace
}  // namespace bench
