#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

/// A finger that lands on content gliding faster than this, in points a second, only means to stop it.
constexpr float kCatchSpeed = 100;
constexpr float kPointsPerNotch = 100;

bool isDown(const Touch& touch) {
    return Input::shared().isFingerDown(touch.id());
}

}  // namespace

float ScrollView::inchesDragged(const Touch& touch) const {
    const float points = glm::length((touch.location() - touch.startLocation()) * axes());
    return points * Director::shared().view()->scale() / Engine::shared().host().dotsPerInch();
}

// ---- Fingers on the view itself

bool ScrollView::onTouchBegan(Touch& touch) {
    if (!hitTest(touch.location())) return false;
    follow(TouchPhase::Began, this, touch);
    return Layout::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(Touch& touch) {
    follow(TouchPhase::Moved, this, touch);
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (isDraggedBy(touch)) setHighlighted(false);
    follow(TouchPhase::Ended, this, touch);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    follow(TouchPhase::Cancelled, this, touch);
    Layout::onTouchCancelled(touch);
}

// ---- Fingers on the widgets inside

void ScrollView::interceptTouch(TouchPhase phase, Widget* sender, Touch& touch) {
    // A list may recycle the very cell that the finger landed on; the drag goes on without it.
    if (phase == TouchPhase::Cancelled && follows(touch) && isDown(touch)) {
        _finger->isOrphaned = true;
        return;
    }
    follow(phase, sender, touch);
    propagateTouch(phase, sender, touch);
}

void ScrollView::propagateTouch(TouchPhase phase, Widget* sender, Touch& touch) {
    if (!isDraggedBy(touch)) Layout::propagateTouch(phase, sender, touch);
}

/// Makes up for the reports that do not come when a widget has gone or keeps them to itself.
void ScrollView::watchFinger() {
    const Finger finger = *_finger;
    const bool inputIsOn = Input::shared().isEnabled();
    if (!isDown(*finger.touch)) {
        interceptTouch(inputIsOn ? TouchPhase::Ended : TouchPhase::Cancelled, this, *finger.touch);
    } else if (finger.isOrphaned && inputIsOn && finger.touch->location() != finger.followedTo) {
        interceptTouch(TouchPhase::Moved, this, *finger.touch);
    }
}

void ScrollView::cancelPress() {
    Layout::cancelPress();
    letGo(false);
}

void ScrollView::cancelPressesUpFrom(Widget* sender) {
    for (Widget* widget = sender; widget && widget != this; widget = widget->ancestor<Widget>())
        widget->cancelPress();
}

// ---- Dragging

void ScrollView::follow(TouchPhase phase, Widget* sender, Touch& touch) {
    if (!isTouchEnabled()) return letGo(false);
    if (phase == TouchPhase::Began) return grab(sender, touch);
    if (!follows(touch)) return;
    if (phase == TouchPhase::Moved) return pull(sender, touch);
    letGo(phase == TouchPhase::Ended);
}

void ScrollView::grab(Widget* sender, Touch& touch) {
    if (follows(touch)) return;
    if (_finger && _finger->touch->id() != touch.id() && isDown(*_finger->touch)) {
        if (_finger->drags) cancelPressesUpFrom(sender);
        return;
    }
    if (_glideVelocity && glm::length(*_glideVelocity) > kCatchSpeed) cancelPressesUpFrom(sender);
    stopAutoScroll();
    _finger = Finger{&touch, touch.location()};
    _tracker.start();
}

void ScrollView::pull(Widget* sender, Touch& touch) {
    if (!_finger->drags && inchesDragged(touch) <= kCancelInches) return;
    _finger->drags = true;
    cancelPressesUpFrom(sender);
    onDragStep(touch);
}

void ScrollView::onDragStep(Touch& touch) {
    if (!follows(touch)) return;
    const Vec2 from = std::exchange(_finger->followedTo, touch.location());
    const Vec2 distance = (toLocal(touch.location()) - toLocal(from)) * axes();
    if (!std::isfinite(distance.x + distance.y)) return;  // The view is scaled to nothing.
    _tracker.addMovement(distance);

    Vec2 position = innerContainerPosition();
    for (int axis : {0, 1}) {
        if (distance[axis] != 0) position[axis] = physics(axis).dragged(position[axis], distance[axis]);
    }
    stopAutoScroll();
    stepTo(position, _bounces);
}

void ScrollView::letGo(bool flings) {
    if (!std::exchange(_finger, std::nullopt)) return;
    onRelease(flings ? _tracker.velocity() : Vec2());
}

// ---- The wheel

bool ScrollView::onWheel(const Touch& touch) {
    // Both fingers go the same way, or the one beyond the view's edge would drag what lies there.
    if (touch.wheelNotches() == 0) return std::exchange(_tookFirstWheelFinger, false);
    _tookFirstWheelFinger = _direction != Direction::None && hitTest(touch.location());
    if (!_tookFirstWheelFinger) return false;

    const Vec2 towardsStart = _direction == Direction::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    jumpTo(innerContainerPosition() + towardsStart * touch.wheelNotches() * kPointsPerNotch);
    return true;
}

}  // namespace engine
