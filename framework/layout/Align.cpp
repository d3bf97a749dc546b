/*
 * Places a node by setting its x and y, and returns the same object from each step so that calls
 * can be chained. The steps for a corner or for the bottom centre are built from the single ones.
 * A null node is dropped in `setX` and `setY`, so only the steps that read the node itself test
 * for it first. The free functions at the end supply the measures, which the layout maker's
 * alignment uses as well.
 */
#include "framework/layout/Align.h"

#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

Align& Align::centerX(float dx) {
    return setX(getCenter(parent()).x + dx);
}

Align& Align::centerY(float dy) {
    return setY(getCenter(parent()).y + dy);
}

Align& Align::centerBottom(float y) {
    return centerX().setY(y);
}

// Each side falls back on its own: a parent 0 wide and 50 high on a screen 640 wide gives 640 by
// 50.
Size Align::getParentSize() const {
    const Vec2 size = parent() ? scaledSize(*parent()) : Vec2();
    const Size screen = visibleSize();
    return {size.x != 0 ? size.x : screen.width, size.y != 0 ? size.y : screen.height};
}

Align& Align::right(float margin) {
    return setX(getParentSize().width - margin);
}

Align& Align::rightBottom(float dx, float y) {
    return right(dx).setY(y);
}

Align& Align::leftTop(float x, float dy) {
    return setX(x).setY(getParentSize().height - dy);
}

// In a parent 600 wide, a node 100 wide anchored at 0.5 with a margin of 20 goes to 600 - (20 +
// 50) = 530, so its right edge is at 580.
Align& Align::rightMargin(float margin) {
    if (!_node) return *this;
    return right(margin + _node->anchor().x * scaledSize(*_node).x);
}

Align& Align::topMargin(float margin) {
    if (!_node) return *this;
    return setY(getParentSize().height - margin - placingAnchor(*_node).y * scaledSize(*_node).y);
}

// Take a sibling of 80 by 40 at (100, 200) and a node of 20 by 10, both anchored at their centres.
// The corner is (60, 180), the step from the node's top left to its anchor is (10, -5), and the
// node goes to (70, 175). A positive `dy` moves it down.
Align& Align::belowLeft(const Node* other, float dx, float dy) {
    if (!_node) return *this;
    const Vec2 corner =
        other ? other->position() - placingAnchor(*other) * other->contentSize().toVec2() : Vec2();
    const Vec2 fromTopLeft = (placingAnchor(*_node) - Vec2(0, 1)) * _node->contentSize().toVec2();
    _node->setPosition(corner + fromTopLeft + Vec2(dx, -dy));
    return *this;
}

Align& Align::setX(float x) {
    if (_node) _node->setX(x);
    return *this;
}

Align& Align::setY(float y) {
    if (_node) _node->setY(y);
    return *this;
}

// The search starts at the parent, so the node's own size does not count. Scales are left out,
// unlike in `Align::getParentSize`. The node must not be null.
Size getParentSize(const Node* node) {
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const Size size = ancestor->contentSize(); !size.isZero()) return size;
    }
    return {};
}

Vec2 placingAnchor(const Node& node) {
    return node.ignoresAnchor() ? Vec2() : node.anchor();
}

Vec2 scaledSize(const Node& node) {
    return node.contentSize().toVec2() * node.scale();
}

}  // namespace qelvar
