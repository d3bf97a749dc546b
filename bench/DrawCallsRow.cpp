// draw_calls: the draw calls of a frame of the busiest shipped picture, footer and clouds included, at the
// opening and at the smallest zoom; the figure is the larger.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/ShippedPictures.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

constexpr double kMostDrawCalls = 30;

int drawCalls(tests::Game& game) {
    return game.run("stats")["drawCalls"].get<int>();
}

Row measureDrawCalls(const BenchOptions&) {
    tests::Game game = tests::Game::inFirstPicture();
    const std::string picture = playBusiestPicture(game);
    showView(game, View::Opening);
    const int opening = drawCalls(game);
    showView(game, View::SmallestZoom);
    const int smallestZoom = drawCalls(game);
    return {.value = static_cast<double>(std::max(opening, smallestZoom)),
            .goal = kMostDrawCalls,
            .detail = qelvar::formatText("%d %s, %d %s, of \"%s\"", opening, describe(View::Opening),
                                         smallestZoom, describe(View::SmallestZoom), picture)};
}

const BenchRow row("draw_calls", measureDrawCalls);

}  // namespace
}  // namespace bench
