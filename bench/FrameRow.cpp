// frame: a frame of the busiest shipped picture while the player pans it, drawn to the end, over one
// full-screen textured quad drawn to the end at the same size. The figure is that of the slower view.

#include <algorithm>

#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/ShippedPictures.h"
#include "bench/Timing.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using engine::Renderer;

// In full-screen quads: a frame of 10 ms over a quad of 2 ms just reaches it.
constexpr double kMostQuads = 5;
constexpr int kFrameRuns = 60;

/// Opaque, and of the frame's size in pixels, so that each texel covers one pixel.
engine::RefPtr<engine::Texture> frameSizedTexture() {
    const engine::Size size = engine::Director::shared().view()->frameSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Four bytes a pixel. The cast comes first, so that the whole product is computed in size_t
    // and not in int.
    engine::Bytes pixels(static_cast<size_t>(width) * height * 4);
    // Every fourth byte is the alpha, held at 255. The others vary and wrap at 256: index 37 gives
    // 259, stored as 3.
    for (size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = static_cast<uint8_t>(index % 4 == 3 ? 255 : index * 7);
    auto texture =
        engine::Texture::fromImage(*engine::makeRef<engine::Image>(width, height, std::move(pixels)));
    if (!texture) throw std::runtime_error("cannot make a texture of the frame's size");
    return texture;
}

// Gives the unit of the row's figure. The texture and the quad are made before the timing starts,
// so that the timed work is the frame alone.
double fullScreenQuadSeconds(const BenchOptions& options) {
    const auto texture = frameSizedTexture();
    const engine::View& view = *engine::Director::shared().view();
    // Laid out in design units from the origin, whereas the texture is sized in pixels.
    const engine::Quad quad =
        engine::makeQuad(engine::Rect::from({}, view.designSize()), {0, 0, 1, 1}, engine::kWhite);
    return medianSeconds({.label = "one full-screen quad",
                          .work =
                              [&] {
                                  Renderer& renderer = Renderer::shared();
                                  renderer.beginFrame(view, true);
                                  renderer.drawQuad(texture.get(), quad, engine::Transform(1));
                                  renderer.endFrame();
                                  // Part of the timed work here as in the panning frame, so that
                                  // both sides of the ratio count the drawing to its end.
                                  finishDrawing();
                              },
                          .runs = kFrameRuns},
                         options);
}

// The view is set and the finger made once, outside the timed work. Each run moves that same
// finger one step further and draws one frame, so the pan carries on from run to run.
double panningFrameSeconds(tests::Game& game, View view, const BenchOptions& options) {
    showView(game, view);
    PanningFinger finger(game);
    return medianSeconds({.label = "a panning frame " + describe(view),
                          .work =
                              [&] {
                                  // Comes before the frame, so that the frame has a movement to
                                  // handle.
                                  finger.step();
                                  runFrame(true);
                                  finishDrawing();
                              },
                          .runs = kFrameRuns},
                         options);
}

// One game and one picture serve both views, so that they differ by the zoom alone. With medians
// of 4 ms, 6 ms and 2 ms for the opening, the smallest zoom and the quad, the value is 6 / 2 = 3.
Row measureFrame(const BenchOptions& options) {
    tests::Game game = tests::Game::inFirstPicture();
    const std::string picture = playBusiestPicture(game);
    const double opening = panningFrameSeconds(game, View::Opening, options);
    const double smallestZoom = panningFrameSeconds(game, View::SmallestZoom, options);
    const double quad = fullScreenQuadSeconds(options);
    return {.value = std::max(opening, smallestZoom) / quad,
            .goal = kMostQuads,
            .detail = qelvar::formatText("%s %s and %s %s, over %s, of \"%s\"", formatSeconds(opening),
                                         describe(View::Opening), formatSeconds(smallestZoom),
                                         describe(View::SmallestZoom), formatSeconds(quad), picture)};
}

// Constructed during the program's static initialisation, which hands over the function without
// running a measurement by a call from this code.
const BenchRow row("frame", measureFrame);

}  // namespace
}  // namespace bench
