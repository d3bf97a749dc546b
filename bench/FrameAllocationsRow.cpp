// frame_allocations: the heap allocations that the game's library asks for in a quiet frame of play, once the
// busiest shipped picture is still: the mean of a second of frames.

#include <algorithm>

#include "bench/HeapCalls.h"
#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/ShippedPictures.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

constexpr double kMostAllocations = 10;
constexpr int kFrames = 60;

Row measureFrameAllocations(const BenchOptions&) {
    if (!HeapCalls::canCount()) throw std::runtime_error("a build with sanitizers counts no heap calls");
    tests::Game game = tests::Game::inFirstPicture();
    const std::string picture = playBusiestPicture(game);
    showView(game, View::Opening);
    // A frame that rasterises for the first time since the load sets up what later ones reuse.
    runFrame(true);

    HeapCallCount total;
    size_t mostInAFrame = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        HeapCallCount calls;
        {
            const HeapCalls counter;
            runFrame(true);
            finishDrawing();
            calls = counter.count();
        }
        total.game += calls.game;
        total.others += calls.others;
        mostInAFrame = std::max(mostInAFrame, calls.game);
    }
    return {.value = static_cast<double>(total.game) / kFrames,
            .goal = kMostAllocations,
            .detail = qelvar::formatText("the mean of %d frames of \"%s\"; at most %d in one; %d a frame by "
                                         "other libraries, GL included",
                                         kFrames, picture, mostInAFrame, total.others / kFrames)};
}

const BenchRow row("frame_allocations", measureFrameAllocations);

}  // namespace
}  // namespace bench
