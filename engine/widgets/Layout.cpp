/*
 * Marks itself as needing a layout when its children or sizes change, and runs arrange() once
 * before the next drawing, however many changes came in between. Clipping wraps the drawing of the
 * whole subtree.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// From a node's bottom left corner to its position.
Vec2 pivotOf(const Node& node) {
    return node.ignoresAnchor() ? Vec2() : node.anchor() * node.contentSize().toVec2();
}

}  // namespace

Layout::Layout() {
    setAnchor({});
}

void Layout::setType(Type type) {
    _type = type;
    requestLayout();
}

void Layout::layOutIfNeeded() {
    // The flag is cleared before arrange(), so a nested call does not start over, while a request
    // made during arrange() stays for the next time.
    if (std::exchange(_needsLayout, false)) arrange();
}

void Layout::arrange() {
    if (_type != Type::Vertical && _type != Type::Horizontal) return;
    sortChildren();
    // In a column 100 high, widgets of 30 and 20 get their bottom edges at 70 and 50.
    Vec2 topLeft{0, contentSize().height};
    for (Node* child : children()) {
        if (!dynamic_cast<Widget*>(child)) continue;
        const Size size = child->contentSize();
        placeAt(*child, topLeft - Vec2(0, size.height));
        topLeft += _type == Type::Vertical ? Vec2(0, -size.height) : Vec2(size.width, 0);
    }
}

Rect Layout::slotOf(const Node& node) {
    return Rect::from(node.position() - pivotOf(node), node.contentSize());
}

void Layout::placeAt(Node& node, Vec2 corner) {
    node.setPosition(corner + pivotOf(node));
}

void Layout::adoptChild(Node* child) {
    requestLayout();
    Widget::adoptChild(child);
}

void Layout::drawTree(Renderer& renderer, const Transform& toWorld, bool moved) {
    if (!_clipping) return Widget::drawTree(renderer, toWorld, moved);
    renderer.pushClipRect(transformRect(toWorld, Rect::from({}, contentSize())));
    Widget::drawTree(renderer, toWorld, moved);
    renderer.popClipRect();
}

}  // namespace engine
