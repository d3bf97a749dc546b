/*
 * Counts taps by the time and place at which touches begin, and acts when they end. onTouchBegan
 * updates the time and the count that onTouchEnded reads, so a tenth tap opens the dialog on
 * release. startMonitor has to set the node first, since hits reads it unchecked.
 */
#include "framework/optional/cheat/EnableGuestureDetector.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/optional/cheat/CheatPasswordDialog.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kMinHitWidth = 100;
constexpr float kMinHitHeight = 80;

int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               Clock::shared().steadyTime().time_since_epoch())
        .count();
}

}  // namespace

EnableGuestureDetector::~EnableGuestureDetector() {
    // There is no listener if startMonitor was never called.
    if (_listener) Input::shared().removeListener(_listener.get());
}

void EnableGuestureDetector::startMonitor(Node* node) {
    _node = node;
    _listener = makeAuto<TouchListener>();
    _listener->onBegan = std::bind_front(&EnableGuestureDetector::onTouchBegan, this);
    _listener->onEnded = std::bind_front(&EnableGuestureDetector::onTouchEnded, this);
    Input::shared().addListener(_listener.get(), node);
}

bool EnableGuestureDetector::hits(const Touch& touch) const {
    const Size box = _node->contentSize();
    // Each side is widened by itself: a node of 30 by 120 is hit within 100 by 120.
    const Size hit{std::max(box.width, kMinHitWidth), std::max(box.height, kMinHitHeight)};
    // A node without a size has no centre of its own, so the centre of the visible area, taken in
    // the node's space, stands in.
    const Vec2 middle = _node->toWorld(box.isZero() ? visibleSize().center() : box.center());
    return Rect::from(middle - hit.toVec2() / 2.0f, hit).contains(touch.location());
}

bool EnableGuestureDetector::onTouchBegan(Touch& touch, Event&) {
    if (!_node) return false;
    const int64_t now = steadyNanoseconds();
    // The first touch comes after a pause, however young the clock.
    const bool quick =
        _lastTouchTime && static_cast<double>(now - *_lastTouchTime) / 1e9 < kMaxSecondsBetweenTaps;
    _lastTouchTime = now;
    const bool counted = quick && hits(touch);
    // The touch that opens a run is not quick and sets 0, so ten counted taps take eleven touches.
    _tapCount = counted ? _tapCount + 1 : 0;
    return counted;
}

void EnableGuestureDetector::onTouchEnded(Touch&, Event&) {
    logInfo("count = %d", _tapCount);
    if (_tapCount >= kTapsToOpen) show<CheatPasswordDialog>();
}

}  // namespace qelvar
