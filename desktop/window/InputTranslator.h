#pragma once

#include <SDL_events.h>

#include <map>

#include "engine/core/Geometry.h"

namespace desktop {

/// Turns the window's mouse, touch and keyboard events into those of a phone.
class InputTranslator {
public:
    /// The frame's pixels to one of the window's units, in which mouse positions come.
    void setPixelDensity(float density) { _pixelDensity = density; }

    void handle(const SDL_Event& event);

    /// Passes on a part of the wheel's turn, so that a notch glides over a few frames.
    void advanceWheel(float seconds);

    engine::Vec2 toDesign(int windowX, int windowY) const;

private:
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    float _pixelDensity = 1;
    engine::Vec2 _wheelPoint;
    float _pendingNotches = 0;
    /// The engine's numbers for the fingers on a touch screen.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
    int _lastFinger = 0;
};

}  // namespace desktop
