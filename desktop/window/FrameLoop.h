#pragma once

#include <chrono>

#include "desktop/window/InputTranslator.h"
#include "desktop/window/WindowHost.h"

namespace desktop {

/// Runs a launched engine in the window, 60 frames a second, and sleeps while the window is minimised.
class FrameLoop {
public:
    explicit FrameLoop(WindowHost& host) : _host(host) {}

    /// Returns when the window is closed or the game ends itself, with the game in the background.
    void run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void handle(const SDL_Event& event);
    void followWindowSize();
    void runFrame();

    WindowHost& _host;
    InputTranslator _input;
    Time _lastFrame = std::chrono::steady_clock::now();
    Time _nextFrame = _lastFrame;
};

}  // namespace desktop
