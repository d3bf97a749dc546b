// frame_growth: the engine thread's work for a frame while the player pans, with no rasterising, in a picture
// of ten times the area at the same density, over the same in the busiest shipped picture.

#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/ShippedPictures.h"
#include "bench/TiledPicture.h"
#include "bench/Timing.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

constexpr double kMostGrowth = 3;
constexpr Tiling kTenTimes{.across = 5, .up = 2};
/// Frames without pixels are short, and a busy machine scatters them widely.
constexpr int kFrameRuns = 300;

double panningFrameSeconds(tests::Game& game, const std::string& label, const BenchOptions& options) {
    showView(game, View::Opening);
    PanningFinger finger(game);
    return medianSeconds({.label = label,
                          .work =
                              [&] {
                                  finger.step();
                                  runFrame(false);
                              },
                          .runs = kFrameRuns},
                         options);
}

Row measureFrameGrowth(const BenchOptions& options) {
    tests::Game game = tests::Game::inFirstPicture();
    const size_t busiest = busiestPicture();
    game.play(busiest);
    const double shipped = panningFrameSeconds(game, "a frame of the shipped picture", options);

    const std::string package = shippedPackage(*PuzzleStore::shared().getPuzzles().at(busiest));
    const auto large = engine::makeRef<PuzzleData>();
    large->load(writeTiledPackage(package, kTenTimes, game.dataFolder() + "large.zip"));
    game.play(busiest, *large);
    const double tiled = panningFrameSeconds(game, "a frame of the large picture", options);

    return {.value = tiled / shipped,
            .goal = kMostGrowth,
            .detail = qelvar::formatText("%s over %s, with %d sprites and places over %d",
                                         formatSeconds(tiled), formatSeconds(shipped),
                                         thingsIn(game.dataFolder() + "large.zip"), thingsIn(package))};
}

const BenchRow row("frame_growth", measureFrameGrowth);

}  // namespace
}  // namespace bench
