#pragma once

#include "engine/scene/Node.h"

namespace qelvar {

/// Places a node that was built in code, once it has its parent: `Align(label).centerX().topMargin(30)`.
/// A null node, as from a missing image, is ignored.
class Align {
public:
    explicit Align(engine::Node* node) : _node(node) {}

    // These measure the parent's unscaled box, or the screen when there is none, and place the anchor.
    Align& centerX(float dx = 0);
    Align& centerY(float dy = 0);
    Align& centerBottom(float y = 0);

    /// The parent's size times its scale. The screen stands in for a side of 0, or when there is no parent.
    engine::Size getParentSize() const;

    // These place the anchor, inwards from the edges of `getParentSize()`.
    Align& right(float margin = 0);
    Align& rightBottom(float dx = 0, float y = 0);
    Align& leftTop(float x = 0, float dy = 0);

    // These also step back by the anchor's share of the node's scaled size, so the margin is that of the
    // node's edge only when it is anchored at its centre.
    Align& rightMargin(float margin);
    Align& topMargin(float margin);

    /// Hangs the top left corner on a sibling's bottom left, or on the origin for null. Scales do not count.
    Align& belowLeft(const engine::Node* other, float dx = 0, float dy = 0);

private:
    Align& setX(float x);
    Align& setY(float y);
    const engine::Node* parent() const { return _node ? _node->parent() : nullptr; }

    engine::Node* _node;
};

/// The size of the nearest ancestor that has one; zero when none has.
engine::Size getParentSize(const engine::Node* node);

/// The share of a node's box that lies left of and below its position.
engine::Vec2 placingAnchor(const engine::Node& node);

/// Width and height, times the node's scale.
engine::Vec2 scaledSize(const engine::Node& node);

}  // namespace qelvar
