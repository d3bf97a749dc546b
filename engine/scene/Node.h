#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

class Action;
class Renderer;

/// One element of the scene graph: a box of `contentSize()`, placed in its parent's box by its anchor,
/// position, scale and rotation. A parent owns its children. Engine thread only.
///
/// A node may be removed inside its own click, timer, action or listener and still be used there:
/// whatever is removed lives to the end of the frame.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // ---- Tree

    /// The child must have no parent. It keeps its z order unless one is given. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);

    /// Makes a `T` from these arguments and adds it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* child = makeAuto<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Without clean-up, the timers and actions of what is removed go on when it runs again.
    void removeFromParent(bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);

    Node* parent() const { return _parent; }

    /// In the order of adding until the node is next drawn or `sortChildren` is called, then in z order.
    const std::vector<RefPtr<Node>>& children() const { return _children; }
    void sortChildren();

    // The first direct child that matches, or null.
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;

    /// The nearest ancestor that is a `T`, or null.
    template <class T>
    T* ancestor() const {
        for (Node* node = _parent; node; node = node->_parent) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Children below 0 are drawn behind their parent. Among equals, the last added or changed is in front.
    int zOrder() const { return _zOrder; }
    void setZOrder(int zOrder);

    /// Whether this node comes later in the drawing order than another. Of two trees, the newer does.
    bool isDrawnAfter(const Node& other) const;

    // ---- Place

    Vec2 position() const { return _position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, _position.y}); }
    void setY(float y) { setPosition({_position.x, y}); }

    Vec2 scale() const { return _scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }

    /// Degrees, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees);

    /// The point that `position` places and that scale and rotation keep still, as a fraction of the size.
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor);

    /// When set, `position` places the bottom left corner; scale and rotation still go about the anchor.
    bool ignoresAnchor() const { return _ignoresAnchor; }
    void setIgnoresAnchor(bool ignores);

    /// Nodes that measure themselves lazily override this to do so first.
    virtual Size contentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 worldPoint) const;

    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const;
    /// The same in world space.
    Rect worldBox() const;

    // ---- Look

    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// Tints this node alone. Its alpha is not used.
    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color.withAlpha(255); }

    uint8_t opacity() const { return _opacity; }
    void setOpacity(uint8_t opacity);

    /// The node's own opacity times what its parent passes on.
    uint8_t displayedOpacity() const { return _displayedOpacity; }
    /// The tint with the displayed opacity as its alpha: what `draw` paints with.
    Color displayedColor() const { return _color.withAlpha(_displayedOpacity); }

    /// Whether the children fade with this node. Off unless set.
    bool cascadesOpacity() const { return _cascadesOpacity; }
    void setCascadesOpacity(bool cascades);

    // ---- Life

    /// Whether the node is part of a scene that has entered and not yet left.
    bool isRunning() const { return _running; }
    /// Whether time passes for this node's timers and actions: it is running and not paused.
    bool isActive() const { return _running && !_paused; }

    /// Holds this node's own timers and actions until `resume` or its next entry. Its children go on.
    void pause();
    void resume();

    // Overrides call these, which reach the children.
    virtual void onEnter();
    virtual void onExit();
    /// Ends the timers and actions of this node and of all below it.
    virtual void cleanUp();

    /// Called each time the node stops running. A later callback replaces an earlier one.
    void setExitCallback(std::function<void()> callback) { _exitCallback = std::move(callback); }

    // ---- Timers (see `Scheduler`) and actions; both wait while the node is not active

    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void schedule(std::string_view key, float interval, std::function<void(float)> callback,
                  std::optional<float> firstDelay = {});
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Has `update` called every frame. Asking again changes nothing.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Null is ignored.
    void runAction(Action* action);
    void runAction(Action* action, int tag);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int actionCount() const;

    // ---- Drawing

    /// Draws this node and all below it. `parentMoved` says whether `parentToWorld` differs from last time.
    void visit(Renderer& renderer, const Transform& parentToWorld, bool parentMoved);

    /// Draws the node out of its usual place, as into a render texture, and leaves its usual drawing right.
    void visitElsewhere(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Makes `child` a child. Containers override it to put the child somewhere else, or to take note.
    virtual void adoptChild(Node* child);
    virtual void onChildRemoved(Node* /*child*/) {}

    virtual void onDisplayedOpacityChanged() {}

    /// Called before each drawing of a visible node, while it may still change its place and its children.
    virtual void prepareToDraw() {}

    /// Draws the children behind, then `draw`, then the children in front. Clipping nodes wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld, bool moved);

    /// Draws this node alone. `moved` says whether its size or any transform up to the root has changed.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/, bool /*moved*/) {}

    /// Whether all that a visit to this node does is to draw inside its own box, so that a parent may leave
    /// it unvisited while that is out of view.
    virtual bool drawsOnlyInsideItsBox() const { return false; }

private:
    /// Where a child draws, in this node's space. A node with many children, such as a large picture, keeps
    /// these side by side, so that the children out of view are passed over without being touched.
    struct ChildBox {
        Rect box;
        /// Whether the child draws only inside `box`, so that it may be passed over.
        bool confined = false;
        bool inFront = false;
        /// Whether the child has changed its place or its children since `box` was measured.
        bool stale = true;
        /// Whether the child was passed over when last drawn, so that its transform must be made again.
        bool passedOver = true;
    };

    void removeChild(Node* child, bool cleanUp);
    void placeChanged();
    void childChanged(uint32_t index);
    void drawChildrenInView(Renderer& renderer, const Transform& toWorld, bool moved);
    void measureChildren();
    void refreshDisplayedOpacity();
    void applyActivity();
    int depth() const;
    std::pair<int, uint64_t> siblingRank() const { return {_zOrder, _arrival}; }

    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    /// An index into the children while they are drawn, which a removal keeps true.
    size_t _nextToDraw = 0;
    /// By the children's index; valid only while `_childBoxesValid`.
    std::vector<ChildBox> _childBoxes;
    /// Its index among its parent's children, while the parent keeps their boxes.
    uint32_t _indexInParent = 0;
    std::string _name;
    std::function<void()> _exitCallback;
    uint64_t _arrival;
    int _tag = -1;
    int _zOrder = 0;

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _anchor;
    Size _contentSize;
    float _rotation = 0;
    Transform _drawnToWorld{1};

    Color _color;
    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;

    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadesOpacity = false;
    bool _running = false;
    bool _paused = false;
    bool _moved = true;
    bool _childrenUnsorted = false;
    bool _childBoxesValid = false;
};

}  // namespace engine
