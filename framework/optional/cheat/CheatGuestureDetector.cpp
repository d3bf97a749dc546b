/*
 * Recognises a V by running the reported touch through a small state machine. A touch that begins
 * resets the state and the anchor, each move goes through nextState, and the end checks the second
 * stroke's length before the callback runs. There is one state and one anchor for all touches, so
 * a second finger starts the shape again.
 */
#include "framework/optional/cheat/CheatGuestureDetector.h"

#include "engine/input/Input.h"

namespace qelvar {

using namespace engine;

namespace {

/// Ahead of every listener that belongs to a node.
constexpr int kPriority = -1;

}  // namespace

CheatGuestureDetector::CheatGuestureDetector(std::function<void()> callback)
    : _callback(std::move(callback)) {
    _listener = makeAuto<TouchListener>();
    _listener->onBegan = std::bind_front(&CheatGuestureDetector::onTouchBegan, this);
    _listener->onMoved = std::bind_front(&CheatGuestureDetector::onTouchMoved, this);
    _listener->onEnded = std::bind_front(&CheatGuestureDetector::onTouchEnded, this);
    Input::shared().addFixedListener(_listener.get(), kPriority);
}

CheatGuestureDetector::~CheatGuestureDetector() {
    Input::shared().removeListener(_listener.get());
}

bool CheatGuestureDetector::onTouchBegan(Touch& touch, Event&) {
    _state = Touched;
    _anchor = touch.location();
    return true;
}

void CheatGuestureDetector::onTouchMoved(Touch& touch, Event&) {
    _state = nextState(touch.delta(), touch.location());
}

CheatGuestureDetector::VStrokeState CheatGuestureDetector::nextState(Vec2 delta, Vec2 location) {
    const bool right = delta.x >= 0;
    switch (_state) {
        // A delta of zero passes both tests, so a finger that rests does not fail the stroke.
        case Touched: return right && delta.y <= 0 ? FirstStroke : Failed;
        case FirstStroke:
            if (!right) return Failed;
            if (delta.y <= 0) return FirstStroke;
            // The first upward move is the turn, and is measured where it ends: from y 300 down to
            // 240 and then up to 252 leaves 48, which fails.
            if (location.x - _anchor.x >= kMinStroke && _anchor.y - location.y >= kMinStroke) {
                _anchor = location;
                return SecondStroke;
            }
            return Failed;
        case SecondStroke: return right && delta.y >= 0 ? SecondStroke : Failed;
        default: return Failed;
    }
}

void CheatGuestureDetector::onTouchEnded(Touch& touch, Event&) {
    const Vec2 location = touch.location();
    if (_state != SecondStroke) return;
    if (location.x - _anchor.x < kMinStroke || location.y - _anchor.y < kMinStroke) return;
    if (_callback) _callback();
}

}  // namespace qelvar
