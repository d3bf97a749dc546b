#pragma once

// Frames of play as a host runs them, for rows that measure one frame at a time.

#include <string>

#include "engine/core/Geometry.h"

namespace tests {
class Game;
}

namespace bench {

/// One frame of a 60th of a second, as the driver runs it, with or without the picture's pixels.
void runFrame(bool rasterise);
/// Returns once GL has finished all that it was asked to draw.
void finishDrawing();

/// Where a frame of the picture is busiest.
enum class View { Opening, SmallestZoom };
std::string describe(View view);
/// Moves the camera of the running game there and waits until it is still. The opening view is where the
/// game starts.
void showView(tests::Game& game, View view);

/// A finger on the picture that pans it a step each frame, round and round a circle, as long as it lives.
/// It goes down where it touches no hidden object, so that it finds none.
class PanningFinger {
public:
    explicit PanningFinger(tests::Game& game);
    ~PanningFinger();
    PanningFinger(const PanningFinger&) = delete;
    PanningFinger& operator=(const PanningFinger&) = delete;

    /// To the next point of the circle, which the next frame shows.
    void step();

private:
    engine::Vec2 _centre;
    int _step = 0;
};

}  // namespace bench
