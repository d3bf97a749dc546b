#include "desktop/window/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace desktop {

using namespace engine;
using namespace std::chrono;

namespace {

constexpr nanoseconds kFramePeriod = nanoseconds(1s) / 60;
/// After a stall, such as a level load, animations go on from about where they were.
constexpr float kLongestStep = 0.1f;

}  // namespace

void FrameLoop::run() {
    Engine& engine = Engine::shared();
    followWindowSize();
    while (!_host.isQuitting()) {
        SDL_Event event;
        if (engine.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
        } else {
            runFrame();
        }
    }
    engine.enterBackground();
}

void FrameLoop::handle(const SDL_Event& event) {
    Engine& engine = Engine::shared();
    if (event.type == SDL_QUIT) {
        _host.quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: engine.enterBackground(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: engine.enterForeground(); break;
            default: followWindowSize(); break;
        }
    }
    if (!engine.isInBackground()) _input.handle(event);
}

void FrameLoop::followWindowSize() {
    Director::shared().view()->setFrameSize(_host.frameSize());
    _input.setPixelDensity(_host.pixelDensity());
}

void FrameLoop::runFrame() {
    const Time now = steady_clock::now();
    const float seconds =
        std::min(duration<float>(now - std::exchange(_lastFrame, now)).count(), kLongestStep);
    _input.advanceWheel(seconds);
    Director::shared().runFrame(seconds);
    _host.showFrame();

    // Waiting for the display is not enough: it may be faster than the game, or not wait at all.
    _nextFrame = std::max(_nextFrame + kFramePeriod, steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace desktop
