#pragma once

#include <functional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace qelvar {

/// An invisible node that keeps every touch, anywhere on the screen, and the back key from all that is drawn
/// before it.
class ShallowTouches : public engine::Node {
public:
    ShallowTouches();
    bool init() { return true; }

    /// Called when a finger that it has swallowed lifts.
    void setTapCallback(std::function<void()> callback) { _tapCallback = std::move(callback); }
    /// On unless set.
    void setSwallowsBackKey(bool swallows) { _swallowsBackKey = swallows; }

    bool onTouchBegan(engine::Touch&, engine::Event&) { return true; }
    void onTouchMoved(engine::Touch&, engine::Event&) {}
    void onTouchEnded(engine::Touch& touch, engine::Event& event);
    void onTouchCancelled(engine::Touch&, engine::Event&) {}
    void onKeyPressed(engine::Key key, engine::Event& event) { swallowBackKey(key, event); }
    void onKeyReleased(engine::Key key, engine::Event& event) { swallowBackKey(key, event); }

private:
    void swallowBackKey(engine::Key key, engine::Event& event) const;

    std::function<void()> _tapCallback;
    bool _swallowsBackKey = true;
};

}  // namespace qelvar
