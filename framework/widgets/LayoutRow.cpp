/*
 * Remembers the children not yet mirrored and, before drawing in a right-to-left language, flips
 * each across the row's width. Adding a child queues that one, while requestLayout queues them all
 * again. With mirroring off or in another language, the queue simply waits.
 */
#include "framework/widgets/LayoutRow.h"

#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Language.h"

namespace qelvar {

bool LayoutRow::init(bool mirrorEnabled) {
    _mirrorEnabled = mirrorEnabled;
    return true;
}

void LayoutRow::adoptChild(Node* child) {
    _unmirrored.push_back(child);
    _dirty = true;
    Node::adoptChild(child);
}

void LayoutRow::requestLayout() {
    _unmirrored.assign(children().begin(), children().end());
    _dirty = true;
}

bool LayoutRow::isLayoutDirty() const {
    return _dirty && _mirrorEnabled && isRightToLeft();
}

void LayoutRow::doLayout() {
    if (!isLayoutDirty()) return;
    // Mirroring needs a width, so an unsized row takes its parent's size or else the visible one.
    if (contentSize().isZero()) setContentSize(getParentSize(this));
    if (contentSize().isZero()) setContentSize(visibleSize());
    for (Node* child : std::exchange(_unmirrored, {})) mirror(*child);
    _dirty = false;
}

void LayoutRow::mirror(Node& child) const {
    // Read before the anchor changes, which moves the box. In a row of 300, a child spanning 20 to
    // 80 gets its right edge at 280 and so spans 220 to 280.
    const float right = contentSize().width - child.boundingBox().x;
    // Anchored at its right edge, a text that grows later grows to the left.
    child.setAnchor({1, child.anchor().y});
    child.setX(child.position().x + right - child.boundingBox().maxX());
}

}  // namespace qelvar
