#include "bench/PlayFrames.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <numbers>

#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/play/Game.h"

namespace bench {

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// In design points: a brisk pan, which keeps well inside the screen.
constexpr float kPanRadius = 120;
constexpr int kStepsPerTurn = 30;
constexpr int kFinger = 0;
/// Time for the camera to settle after it is moved.
constexpr auto kSettling = 0.5s;

}  // namespace

void runFrame(bool rasterise) {
    engine::Clock::shared().advance(kFrameSeconds);
    engine::Director::shared().runFrame(static_cast<float>(kFrameSeconds), rasterise);
}

void finishDrawing() {
    glFinish();
}

std::string describe(View view) {
    return view == View::Opening ? "at the opening" : "at the smallest zoom";
}

void showView(tests::Game& game, View view) {
    if (view == View::SmallestZoom) {
        PictureWidget& picture = *game.scene().getPicture();
        // As far as the picture's limits allow, which also keep the camera in the open area.
        picture.scaleContent(0);
        picture.moveContent({0, 0});
    }
    game.wait(kSettling);
}

PanningFinger::PanningFinger(tests::Game& game) : _centre(game.emptySpot()) {
    engine::Input::shared().touchDown(kFinger, _centre);
}

PanningFinger::~PanningFinger() {
    engine::Input::shared().touchUp(kFinger);
}

void PanningFinger::step() {
    const double angle = 2 * std::numbers::pi * (++_step % kStepsPerTurn) / kStepsPerTurn;
    const Vec2 way{std::cos(angle), std::sin(angle)};
    engine::Input::shared().touchMove(kFinger, _centre + kPanRadius * way);
}

}  // namespace bench
