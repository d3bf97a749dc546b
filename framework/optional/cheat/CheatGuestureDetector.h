#pragma once

#include <cstdint>
#include <functional>

#include "engine/input/Listeners.h"

namespace qelvar {

/// Watches every touch, ahead of the nodes' listeners and without taking any, for a V: a stroke down and to
/// the right, then up and to the right, each at least 50 points both ways. Each V calls the callback.
class CheatGuestureDetector {
public:
    enum VStrokeState : int32_t { Touched = 0, FirstStroke = 1, SecondStroke = 2, Failed = 3 };

    /// The shortest leg of a stroke, both across and up or down.
    static constexpr float kMinStroke = 50;

    explicit CheatGuestureDetector(std::function<void()> callback);
    CheatGuestureDetector(const CheatGuestureDetector&) = delete;
    CheatGuestureDetector& operator=(const CheatGuestureDetector&) = delete;
    /// Stops listening.
    ~CheatGuestureDetector();

    bool onTouchBegan(engine::Touch& touch, engine::Event& event);
    void onTouchMoved(engine::Touch& touch, engine::Event& event);
    void onTouchEnded(engine::Touch& touch, engine::Event& event);

    VStrokeState state() const { return _state; }

private:
    VStrokeState nextState(engine::Vec2 delta, engine::Vec2 location);

    std::function<void()> _callback;
    VStrokeState _state = Touched;
    /// Where the stroke began, and then its bottom.
    engine::Vec2 _anchor;
    engine::RefPtr<engine::TouchListener> _listener;
};

}  // namespace qelvar
