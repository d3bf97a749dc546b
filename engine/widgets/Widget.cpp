/*
 * Turns the touches from a listener into presses, looks and clicks, and reports them to the
 * widgets above. `beginTouch` takes hold of one finger in `_touch`, and `endTouch` gives it up,
 * whether it was lifted, cancelled or abandoned. Between the two, `_highlighted` says whether
 * lifting the finger may click, and `_pressCancelled` keeps a cancelled press from lighting up
 * again. Reports climb one ancestor at a time through `interceptTouch`, where a container can step
 * in.
 */
#include "engine/widgets/Widget.h"

#include "engine/input/Input.h"

namespace engine {

Widget::Widget() {
    setAnchor(kCenterAnchor);
}

void Widget::setContentSize(Size size) {
    const Size before = Node::contentSize();
    Node::setContentSize(size);
    // An unchanged size stops here, so neither this widget nor the one above is told of it.
    if (size == before) return;
    onSizeChanged();
    if (Widget* above = ancestor<Widget>()) above->onWidgetResized();
}

void Widget::onExit() {
    Node::onExit();
    abandonTouch();  // Last, because a cancelled press may remove the widget, which must not exit twice.
}

// ---- State and look

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (enabled) {
        _listener = makeListener();
        Input::shared().addListener(_listener, this);
    } else {
        Input::shared().removeListener(std::exchange(_listener, nullptr).get());
        // With its listener gone the widget would not hear the finger lift, so the press is ended
        // here as a cancelled one.
        abandonTouch();
    }
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // `_enabled` is already false, so dropping the highlight goes straight to the disabled look
    // without showing the normal one.
    if (!enabled) cancelPress();
    refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    refreshLook();
}

void Widget::cancelPress() {
    // Holds until the next `beginTouch`. Moves no longer highlight the widget, and without a
    // highlight `onTouchEnded` does not click.
    _pressCancelled = true;
    setHighlighted(false);
}

void Widget::refreshLook() {
    const Look look = !_enabled ? Look::Disabled : _highlighted ? Look::Pressed : Look::Normal;
    // Stored before the hook runs, and the hook runs only when the look really changes.
    if (std::exchange(_look, look) == look) return;
    switch (look) {
        case Look::Normal: return showNormalLook();
        case Look::Pressed: return showPressedLook();
        case Look::Disabled: return showDisabledLook();
    }
}

// ---- Hit test

bool Widget::containsPoint(Vec2 worldPoint) const {
    return Rect::from({}, contentSize()).contains(toLocal(worldPoint));
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!_enabled || !isVisibleInTree() || !containsPoint(worldPoint)) return false;
    // Any ancestor can veto the hit: by being disabled, or by clipping touches when the point is
    // outside it.
    for (const Widget* above = ancestor<Widget>(); above; above = above->ancestor<Widget>()) {
        if (!above->_enabled || (above->clipsTouches() && !above->containsPoint(worldPoint))) return false;
    }
    return true;
}

// ---- Following a finger

RefPtr<TouchListener> Widget::makeListener() {
    auto listener = makeRef<TouchListener>();
    listener->swallows = true;  // A touch that it takes is kept from whatever lies below.
    listener->onBegan = [this](Touch& touch, Event&) { return beginTouch(touch); };
    listener->onMoved = [this](Touch& touch, Event&) {
        if (&touch == _touch.get()) onTouchMoved(touch);
    };
    listener->onEnded = [this](Touch& touch, Event&) { endTouch(touch, &Widget::onTouchEnded); };
    listener->onCancelled = [this](Touch& touch, Event&) { endTouch(touch, &Widget::onTouchCancelled); };
    return listener;
}

bool Widget::beginTouch(Touch& touch) {
    // A wheel touch is never kept in `_touch`, so it starts no press and does not disturb one in
    // progress.
    if (touch.isFromWheel()) return onWheel(touch);
    // A second finger does nothing, but must not fall through to what the widget covers.
    if (_touch) return hitTest(touch.location());

    // Set before the handler, so that whatever the handler sets off can already find the touch and
    // abandon it.
    _touch = &touch;
    _pressCancelled = false;
    if (onTouchBegan(touch)) return true;
    _touch = nullptr;
    return false;
}

void Widget::endTouch(Touch& touch, void (Widget::*handler)(Touch&)) {
    // Passes over a second finger, which `beginTouch` may have accepted without storing it.
    if (&touch != _touch.get()) return;
    // Emptied first, so that a handler which disables or removes the widget cannot end the same
    // touch twice. The local reference keeps the touch alive until the handler returns.
    const RefPtr<Touch> ending = std::exchange(_touch, nullptr);
    (this->*handler)(touch);
}

void Widget::abandonTouch() {
    if (_touch) endTouch(*_touch, &Widget::onTouchCancelled);
}

bool Widget::onTouchBegan(Touch& touch) {
    if (!hitTest(touch.location())) return false;
    setHighlighted(true);
    propagateTouch(TouchPhase::Began, this, touch);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    // First, so that the widget has moved with a list that follows the finger.
    propagateTouch(TouchPhase::Moved, this, touch);
    // A widget above may have ended this press during the report, and the highlight must not come
    // back then.
    if (!_touch) return;
    if (!_pressCancelled) setHighlighted(staysPressedAt(touch.location()));
}

void Widget::onTouchEnded(Touch& touch) {
    // Decided before the report, which may move the widget or drop its highlight.
    const bool clicks = _highlighted && hitTest(touch.location());
    propagateTouch(TouchPhase::Ended, this, touch);
    setHighlighted(false);
    // Last, so that the callback finds the press over, with `_touch` empty and the highlight off.
    if (clicks) onClick();
}

void Widget::onTouchCancelled(Touch& touch) {
    propagateTouch(TouchPhase::Cancelled, this, touch);
    setHighlighted(false);
}

void Widget::onClick() {
    // On a copy, because the callback may replace itself.
    if (const auto callback = _clickCallback) callback();
}

// ---- Reporting upwards

void Widget::interceptTouch(TouchPhase phase, Widget* sender, Touch& touch) {
    propagateTouch(phase, sender, touch);
}

void Widget::propagateTouch(TouchPhase phase, Widget* sender, Touch& touch) {
    if (!_propagates) return;
    // `sender` stays the widget that was touched, however far up the report goes.
    if (Widget* above = ancestor<Widget>()) above->interceptTouch(phase, sender, touch);
}

}  // namespace engine
