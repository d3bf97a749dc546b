#pragma once

#include <functional>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The base of every button and cell: a box, anchored at its centre, that can be pressed and clicked.
///
/// It follows one finger at a time and reports that finger to the widgets above it, so that a scroll view
/// can take a drag over. It may be removed or let go of in its own callbacks. The mouse wheel never
/// presses it.
class Widget : public Node {
public:
    Widget();

    /// Off until set. Turning it off ends a press with no click.
    bool isTouchEnabled() const { return _listener != nullptr; }
    void setTouchEnabled(bool enabled);

    /// Whether its touches, and those of the widgets inside it, are reported further up. On unless set.
    bool propagatesTouches() const { return _propagates; }
    void setPropagatesTouches(bool propagates) { _propagates = propagates; }

    /// A disabled widget shows its disabled look, and touches go through it and all the widgets inside it.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Whether it shows its pressed look. A finger that lifts from a highlighted widget clicks it.
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted);

    /// Clears the highlight for the rest of the current touch, so that no click follows.
    virtual void cancelPress();

    /// A later callback replaces an earlier one.
    void setClickCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }

    /// Whether a finger at this world point is on the widget: inside its box and every clipping widget
    /// above it, with nothing hidden or disabled on the way up.
    bool hitTest(Vec2 worldPoint) const;

    /// Hears the touch of `sender`, a widget somewhere inside this one, and passes it further up.
    virtual void interceptTouch(TouchPhase phase, Widget* sender, Touch& touch);

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    // Called when the look changes; a new widget is taken to show the normal one.
    virtual void showNormalLook() {}
    virtual void showPressedLook() {}
    virtual void showDisabledLook() {}

    virtual void onSizeChanged() {}
    /// Called on the nearest widget above one whose size has changed.
    virtual void onWidgetResized() {}

    /// True takes the touch; only then do the other three follow.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    /// Whether a finger that has moved to this world point still presses the widget.
    virtual bool staysPressedAt(Vec2 worldPoint) const { return hitTest(worldPoint); }

    /// Calls the click callback.
    virtual void onClick();

    /// Gets each of the two fingers of a turn of the mouse wheel. True takes it.
    virtual bool onWheel(const Touch& /*touch*/) { return false; }

    /// Reports a touch to the nearest widget above, unless `propagatesTouches` is off.
    virtual void propagateTouch(TouchPhase phase, Widget* sender, Touch& touch);

    /// Whether the widgets inside can be touched only within this one's box.
    virtual bool clipsTouches() const { return false; }

    /// The area that takes touches: the box, unless a small widget overrides this to reach further.
    virtual bool containsPoint(Vec2 worldPoint) const;

private:
    enum class Look { Normal, Pressed, Disabled };

    RefPtr<TouchListener> makeListener();
    bool beginTouch(Touch& touch);
    void endTouch(Touch& touch, void (Widget::*handler)(Touch&));
    void abandonTouch();
    void refreshLook();

    RefPtr<TouchListener> _listener;
    /// The finger that it follows, if any.
    RefPtr<Touch> _touch;
    std::function<void()> _clickCallback;
    Look _look = Look::Normal;
    bool _propagates = true;
    bool _enabled = true;
    bool _highlighted = false;
    bool _pressCancelled = false;
};

}  // namespace engine
