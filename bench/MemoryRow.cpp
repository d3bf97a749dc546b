// memory: the peak resident memory of the driver while it plays the first picture, above that of an empty
// OpenGL process drawing off screen as the driver does, over the bytes of the level's textures (four a pixel
// of its package's images). Each process is a child of its own, read from /proc (VmHWM: its own pages and the
// libraries' that it touched). The local server runs in the bench, so that its memory is not counted as the
// game's.

#include <nlohmann/json.hpp>

#include "Classes/model/levels/PuzzleStore.h"
#include "bench/ChildProcess.h"
#include "bench/LevelPackage.h"
#include "bench/Rows.h"
#include "desktop/host/Connection.h"
#include "desktop/host/TempFolder.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

/// Longer than a launch and a level's load take on the slowest machine.
constexpr std::chrono::milliseconds kPatience = 120s;
/// A new player goes straight into the first picture; this is well past its load and its opening.
constexpr char kIntoPlay[] = "wait 5";
/// Across the picture and back, each frame drawn to the end.
const std::vector<std::string> kPlay = {"down 0 375 667", "stats", "move 0 200 500", "stats",
                                        "move 0 550 800", "stats", "up 0",           "wait 1"};
constexpr double kMegabyte = 1e6;
constexpr double kGoal = 2;

json run(ChildProcess& driver, const std::string& command) {
    driver.send(command);
    const json answer = json::parse(driver.readLine(kPatience), nullptr, false);
    if (!answer.is_object() || answer.value("ok", false) != true)
        throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

/// Of the first picture, which a new player plays.
size_t levelTextureBytes() {
    const tests::Game game = tests::Game::atHome({.offline = true});
    return textureBytesOf(packageOf(*PuzzleStore::shared().getFirstPuzzle()));
}

size_t emptyProcessPeak(const BenchOptions& options) {
    ChildProcess empty({options.buildFolder + "bin/trovix-bench-window", "--offscreen"});
    empty.readLine(kPatience);
    return empty.peakResidentBytes();
}

Row measureMemory(const BenchOptions& options) {
    const size_t levelBytes = levelTextureBytes();
    const size_t floor = emptyProcessPeak(options);
    const desktop::TempFolder folder;
    const desktop::Connection connection(false, "", folder.path());
    ChildProcess driver({options.buildFolder + "bin/trovix-drive", "--server", connection.origin()});
    run(driver, kIntoPlay);
    for (const std::string& command : kPlay) run(driver, command);
    const auto allTextureBytes = run(driver, "stats").at("textureBytes").get<size_t>();
    const size_t peak = driver.peakResidentBytes();
    const double above = static_cast<double>(peak) - static_cast<double>(floor);
    return {.value = above / static_cast<double>(levelBytes),
            .goal = kGoal,
            .detail =
                qelvar::formatText("peak resident %.0f MB above an empty GL process's %.0f MB, over %.0f MB "
                                   "of the level's textures (%.0f MB of all in play)",
                                   above / kMegabyte, static_cast<double>(floor) / kMegabyte,
                                   levelBytes / kMegabyte, allTextureBytes / kMegabyte)};
}

const BenchRow row("memory", measureMemory);

}  // namespace
}  // namespace bench
