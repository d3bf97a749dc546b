/*
 * Computes its own size from its first child's size, the padding and the limits, then scales and
 * places that child in the room left. The setters only mark the layout as due; drawing or
 * measuring carries it out. A change in the child's size is found by comparing it with the last
 * one laid out, so the child need not report it.
 */
#include "framework/widgets/Padding.h"

#include <algorithm>

#include "framework/util/Numbers.h"

namespace qelvar {

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

/// The layout along one axis.
struct Span {
    float length = 0;
    float roomStart = 0;
    float roomLength = 0;
};

// A child of 100 with 10 on both sides and a maximum of 80 gets a room of 60. A child of 20 with a
// minimum of 60 gets its room at 20 instead of 10, which centres it. The minimum is applied last
// and so wins over a smaller maximum.
Span wrap(float child, float before, float after, float min, float max) {
    Span span{.length = before + child + after, .roomStart = before, .roomLength = child};
    if (max > 0 && span.length > max) {
        span.length = max;
        // Padding wider than the maximum leaves a room of zero, not a negative one.
        span.roomLength = std::max(0.0f, max - before - after);
    }
    if (span.length < min) {
        span.roomStart += (min - span.length) / 2;
        span.length = min;
    }
    return span;
}

}  // namespace

bool Padding::init(const std::string& frameName, const Rect& capInsets) {
    return setBackground(frameName, capInsets);
}

// Without a child no layout is requested here, so the picture's own size can stand.
bool Padding::setBackground(const std::string& frameName, const Rect& capInsets) {
    if (!setImage(frameName)) return false;
    setCapInsets(capInsets);
    // The picture has brought its own size.
    if (wrappedChild()) requestLayout();
    return true;
}

void Padding::setPadding(const Rect& padding) {
    _padding = padding;
    requestLayout();
}

void Padding::setMinSize(Size size) {
    _minSize = size;
    requestLayout();
}

void Padding::setMaxSize(Size size) {
    _maxSize = size;
    requestLayout();
}

void Padding::adoptChild(Node* child) {
    requestLayout();
    NineSlice::adoptChild(child);
}

engine::Node* Padding::wrappedChild() const {
    return children().empty() ? nullptr : children().front().get();
}

// This size leaves out the child's scale, so shrinking the child does not make the layout due
// again.
Size Padding::getChildContentSize() const {
    const Node* child = wrappedChild();
    return child ? child->contentSize() : Size();
}

Size Padding::contentSize() const {
    const_cast<Padding*>(this)->doLayout();
    return NineSlice::contentSize();
}

bool Padding::isLayoutDirty() const {
    return _dirty || getChildContentSize() != _lastChildSize;
}

void Padding::doLayout() {
    // A child that measures itself lazily may ask for its parent's size.
    if (std::exchange(_inLayout, true)) return;
    if (isLayoutDirty()) {
        _lastChildSize = getChildContentSize();
        const Span x = wrap(_lastChildSize.width, _padding.x, _padding.width, _minSize.width, _maxSize.width);
        const Span y =
            wrap(_lastChildSize.height, _padding.y, _padding.height, _minSize.height, _maxSize.height);
        setContentSize({x.length, y.length});
        if (Node* child = wrappedChild())
            fitChild(*child, {x.roomStart, y.roomStart, x.roomLength, y.roomLength});
        _dirty = false;
    }
    _inLayout = false;
}

void Padding::fitChild(Node& child, const Rect& room) {
    const Size size = child.contentSize();
    const float scale =
        std::min(shrinkFactor(size.width, room.width), shrinkFactor(size.height, room.height));
    // A child that fits keeps the scale it was given, unless an earlier layout shrank it; then it
    // goes back to 1.
    if (scale < 1 || _childShrunk) child.setScale(scale);
    _childShrunk = scale < 1;

    const Vec2 pivot = child.anchor() * size.toVec2();
    // Puts the scaled child's lower left corner at the room's origin. For a room at 10, a width of
    // 100, a centred anchor and a scale of 0.6, x is 10 + 30 = 40. A node that ignores its anchor
    // is positioned by its unscaled corner but still scales about the pivot, so it gets 40 - 50 =
    // -10.
    child.setPosition(room.origin() + scale * pivot - (child.ignoresAnchor() ? pivot : Vec2()));
}

}  // namespace qelvar
