/*
 * Keeps the inner container's position and moves it by steps, whether they come from a drag, a
 * jump, a glide or an automatic scroll. Each such step goes through `stepTo`, which calls the
 * overridable `moveInnerContainer`, wakes the scroll bar and tells the callback. `tick` runs while
 * the view is entered and advances whichever of `_glideVelocity` and `_autoScroll` is set.
 * Resizing is apart from this: it places the container directly and sends no event.
 */
#include "engine/widgets/ScrollView.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

/// No key that game code would choose.
constexpr std::string_view kTickKey = "<scroll>";

// Fast at first and slow at the end: half the time covers 1 - 0.125 = 0.875 of the way.
float easedOut(float progress) {
    const float left = 1 - progress;
    return 1 - left * left * left;
}

}  // namespace

class ScrollView::InnerContainer : public Node {
public:
    InnerContainer() { setCascadesOpacity(true); }

protected:
    void onChildRemoved(Node* child) override {
        if (auto* view = ancestor<ScrollView>()) view->onContentRemoved(child);
    }
};

ScrollView::ScrollView() : _inner(makeAuto<InnerContainer>()) {
    // Qualified, because this class's own `adoptChild` would try to add the container to itself.
    Layout::adoptChild(_inner);
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
    requestLayout();
}

Vec2 ScrollView::axes() const {
    const bool both = _direction == Direction::Both;
    return {both || _direction == Direction::Horizontal, both || _direction == Direction::Vertical};
}

void ScrollView::onEnter() {
    schedule(kTickKey, 0, [this](float seconds) { tick(seconds); });
    Layout::onEnter();
}

void ScrollView::onExit() {
    // Letting go without a fling can still leave a glide of zero velocity, if the content is past
    // an end and has to spring back.
    letGo(false);
    Layout::onExit();
}

void ScrollView::drawTree(Renderer& renderer, const Transform& toWorld, bool moved) {
    Layout::drawTree(renderer, toWorld, moved);
    if (!_showsScrollBar) return;
    for (int axis : {0, 1}) {
        if (axes()[axis] == 0) continue;
        _scrollBar.draw(renderer, toWorld, contentSize(), slotOf(*_inner), axis, displayedOpacity());
    }
}

// ---- The inner container

void ScrollView::adoptChild(Node* child) {
    _inner->addChild(child);
}

void ScrollView::removeAllChildren(bool cleanUp) {
    _inner->removeAllChildren(cleanUp);
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize()) return;
    // Measured before the resize, since it depends on the old size. With a view 100 high, a
    // container of 300 and y at -150, the lowest y is -200 and 50 is hidden. If the view grows to
    // 120, the lowest y is -180 and the container goes to -130, with 50 still hidden.
    const float hidden = hiddenAbove();
    Layout::setContentSize(size);
    fitInnerContainer(hidden);
}

void ScrollView::setInnerContainerSize(Size size) {
    if (std::exchange(_wantedInnerSize, size) != size) fitInnerContainer(hiddenAbove());
}

/// How much of the inner container lies above the view.
float ScrollView::hiddenAbove() const {
    return innerContainerPosition().y - lowestPosition().y;
}

void ScrollView::fitInnerContainer(float hiddenAbove) {
    const Size view = contentSize();
    _inner->setContentSize(
        {std::max(view.width, _wantedInnerSize.width), std::max(view.height, _wantedInnerSize.height)});
    // After the container's resize, because `lowestPosition` reads its new size.
    _inner->setPosition(withinBounds({innerContainerPosition().x, lowestPosition().y + hiddenAbove}));
}

Vec2 ScrollView::lowestPosition() const {
    // Zero on an axis where the container is no larger than the view, which leaves it no room to
    // move.
    return glm::min(contentSize().toVec2() - innerContainerSize().toVec2(), Vec2());
}

Vec2 ScrollView::withinBounds(Vec2 position) const {
    return glm::clamp(position, lowestPosition(), Vec2());
}

ScrollPhysics ScrollView::physics(int axis) const {
    const float reach = _bounces ? std::max(0.0f, contentSize().toVec2()[axis]) : 0;
    return {.min = lowestPosition()[axis], .max = 0, .reach = reach};
}

// ---- Moving

void ScrollView::moveInnerContainer(Vec2 offset, bool mayOvershoot) {
    const Vec2 position = innerContainerPosition() + offset;
    _inner->setPosition(mayOvershoot ? position : withinBounds(position));
}

void ScrollView::stepTo(Vec2 position, bool mayOvershoot, ScrollEvent event) {
    const Vec2 before = innerContainerPosition();
    moveInnerContainer(position - before, mayOvershoot);
    // Compared afterwards rather than worked out from `position`, because the container may stop
    // at an end or an override may move it differently.
    const bool moved = innerContainerPosition() != before;
    if (moved) _scrollBar.show();
    if (!moved && event == ScrollEvent::Scrolling) return;
    // A copy, because the callback may replace itself.
    if (const auto callback = _scrollCallback) callback(event);
}

void ScrollView::jumpTo(Vec2 position) {
    // The bounds below come from the container's size, so any pending layout has to be done first.
    layOutIfNeeded();
    stopAutoScroll();
    stepTo(withinBounds(position), false);
}

void ScrollView::scrollTo(Vec2 position, float seconds) {
    layOutIfNeeded();
    stopAutoScroll();
    // The target is limited here, once, but the start is taken as it is, even past an end.
    _autoScroll = AutoScroll{innerContainerPosition(), withinBounds(position), seconds};
}

void ScrollView::stopAutoScroll() {
    _autoScroll.reset();
    _glideVelocity.reset();
}

void ScrollView::onRelease(Vec2 velocity) {
    // A drag step stops automatic scrolls, so one that is running now was started since, and it
    // wins over the fling.
    if (_autoScroll) return;
    bool rests = true;
    for (int axis : {0, 1}) {
        const auto motion = physics(axis).released(innerContainerPosition()[axis], velocity[axis]);
        velocity[axis] = motion.velocity;
        rests &= physics(axis).isAtRest(motion);
    }
    // Content past an end is not at rest even at zero velocity, so it gets a glide too, which
    // brings it back.
    if (!rests) _glideVelocity = velocity;
}

void ScrollView::tick(float seconds) {
    // Before the moves, so that a step in this tick gives the bar its full time again.
    _scrollBar.advance(seconds);
    // Before the glide, because a finger found to be lifted may start one, which then moves in
    // this same tick.
    if (_finger) watchFinger();
    if (_autoScroll) advanceAutoScroll(seconds);
    if (_glideVelocity) advanceGlide(seconds);
}

void ScrollView::advanceGlide(float seconds) {
    Vec2 position = innerContainerPosition();
    bool rests = true;
    for (int axis : {0, 1}) {
        const auto motion = physics(axis).advanced({position[axis], (*_glideVelocity)[axis]}, seconds);
        position[axis] = motion.position;
        (*_glideVelocity)[axis] = motion.velocity;
        rests &= physics(axis).isAtRest(motion);
    }
    if (!rests) return stepTo(position, _bounces);
    // Before the last step, so that a callback told of `Settled` finds the view still and can
    // start a new scroll that is not then stopped.
    stopAutoScroll();
    stepTo(position, false, ScrollEvent::Settled);
}

void ScrollView::advanceAutoScroll(float seconds) {
    _autoScroll->elapsed += seconds;
    // Copied, because `to` is still needed after `stopAutoScroll` has emptied the optional. A
    // duration of zero skips the division below and arrives on the first tick.
    const auto [from, to, duration, elapsed] = *_autoScroll;
    // It may start from past an end, and must not snap in from there.
    if (elapsed + kTimeSlack < duration)
        return stepTo(from + (to - from) * easedOut(elapsed / duration), true);
    stopAutoScroll();
    stepTo(to, false, ScrollEvent::Settled);
}

}  // namespace engine
