#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollPhysics.h"
#include "engine/widgets/VelocityTracker.h"

namespace engine {

/// A clipped window onto an inner container, which holds whatever is added to the view and which a finger
/// or the mouse wheel moves. The container's position is that of its bottom left corner in the view: (0, 0)
/// shows its bottom left, and a y of the view's height less its own shows its top.
///
/// Touch is on. A finger on a widget inside becomes the view's once it has gone `kCancelInches` along the
/// view's direction, and that widget is then not clicked. Of nested views, the first to get that far keeps
/// it.
class ScrollView : public Layout {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    enum class ScrollEvent {
        /// A step has moved the content.
        Scrolling,
        /// Sent instead for the last step of a glide or an automatic scroll.
        Settled,
    };

    static constexpr float kCancelInches = 0.05f;

    ScrollView();

    /// Vertical unless set.
    Direction direction() const { return _direction; }
    void setDirection(Direction direction);

    /// Whether the content can be pulled past its ends, and springs back. Off unless set.
    void setBounceEnabled(bool enabled) { _bounces = enabled; }

    /// On unless set.
    void setScrollBarEnabled(bool enabled) { _showsScrollBar = enabled; }

    void setScrollCallback(std::function<void(ScrollEvent)> callback) {
        _scrollCallback = std::move(callback);
    }

    // ---- The inner container

    Node* innerContainer() const { return _inner; }

    /// Never smaller than the view. When either is resized, the container's top left corner keeps its
    /// distance from the view's as far as the ends allow: a new view shows the top left.
    Size innerContainerSize() const { return _inner->contentSize(); }
    void setInnerContainerSize(Size size);

    Vec2 innerContainerPosition() const { return _inner->position(); }
    /// Only sets it: with no limits, no `moveInnerContainer` and no event.
    void setInnerContainerPosition(Vec2 position) { _inner->setPosition(position); }

    // ---- Automatic moves, to a position of the inner container; they stop at its ends

    void jumpTo(Vec2 position);
    /// Slows down towards the end.
    void scrollTo(Vec2 position, float seconds);

    /// Ends an automatic scroll or a glide where it is.
    void stopAutoScroll();

    /// Whether a finger holds the content, or it is moving by itself.
    bool isScrolling() const { return _finger || _glideVelocity || _autoScroll; }

    // ---- Touches

    /// How far a touch is from where it began, along the view's direction.
    float inchesDragged(const Touch& touch) const;

    /// The same report may come more than once.
    void interceptTouch(TouchPhase phase, Widget* sender, Touch& touch) override;
    /// Also lets go of the content.
    void cancelPress() override;

    void setContentSize(Size size) override;
    /// Empties the inner container.
    void removeAllChildren(bool cleanUp = true) override;
    void onEnter() override;
    void onExit() override;

protected:
    /// Every step of a drag, a glide, the wheel, a jump or an automatic scroll comes through here, even one
    /// of zero. Without `mayOvershoot` the container stops at its ends.
    virtual void moveInnerContainer(Vec2 offset, bool mayOvershoot);

    /// Moves the content after the finger, for each movement from the one that passes `kCancelInches`.
    virtual void onDragStep(Touch& touch);
    /// The finger has let go, at this many points a second. Starts the glide.
    virtual void onRelease(Vec2 velocity);

    /// Called when a child of the inner container has been removed, by whatever means.
    virtual void onContentRemoved(Node* /*child*/) {}

    /// The nearest position at which the inner container can rest.
    Vec2 withinBounds(Vec2 position) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    bool onWheel(const Touch& touch) override;
    void propagateTouch(TouchPhase phase, Widget* sender, Touch& touch) override;
    bool staysPressedAt(Vec2 /*worldPoint*/) const override { return true; }
    void adoptChild(Node* child) override;
    void drawTree(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    class InnerContainer;

    struct Finger {
        RefPtr<Touch> touch;
        /// The world point up to which the content has followed it.
        Vec2 followedTo;
        bool drags = false;
        /// The widget that it landed on has gone, and reports it no more.
        bool isOrphaned = false;
    };

    struct AutoScroll {
        Vec2 from;
        Vec2 to;
        float duration = 0;
        float elapsed = 0;
    };

    /// 1 on the axes along which it scrolls, 0 on the others.
    Vec2 axes() const;
    Vec2 lowestPosition() const;
    ScrollPhysics physics(int axis) const;
    float hiddenAbove() const;
    void fitInnerContainer(float hiddenAbove);

    void tick(float seconds);
    void advanceGlide(float seconds);
    void advanceAutoScroll(float seconds);
    void stepTo(Vec2 position, bool mayOvershoot, ScrollEvent event = ScrollEvent::Scrolling);

    bool follows(const Touch& touch) const { return _finger && _finger->touch.get() == &touch; }
    bool isDraggedBy(const Touch& touch) const { return follows(touch) && _finger->drags; }
    void follow(TouchPhase phase, Widget* sender, Touch& touch);
    void grab(Widget* sender, Touch& touch);
    void pull(Widget* sender, Touch& touch);
    void letGo(bool flings);
    void watchFinger();
    void cancelPressesUpFrom(Widget* sender);

    /// A child.
    Node* _inner = nullptr;
    Size _wantedInnerSize;
    std::function<void(ScrollEvent)> _scrollCallback;

    std::optional<Finger> _finger;
    std::optional<Vec2> _glideVelocity;
    std::optional<AutoScroll> _autoScroll;
    VelocityTracker _tracker;
    ScrollBar _scrollBar;

    Direction _direction = Direction::Vertical;
    bool _bounces = false;
    bool _showsScrollBar = true;
    bool _tookFirstWheelFinger = false;
};

}  // namespace engine
