/*
 * Keeps an ordered list of widgets beside the child nodes and places them in the inner container
 * by that order. Adding or removing a widget updates the list and asks for a layout; arrange()
 * then sizes the container to the items and padding and positions each item. Going to an item lays
 * out first if needed, then turns its slot into a container position.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {

// ---- Items

Widget* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? _items[index].get() : nullptr;
}

int ListView::indexOf(const Node* item) const {
    const auto found = std::ranges::find(_items, item, &RefPtr<Widget>::get);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    _items.emplace(_items.begin() + std::clamp(index, 0, itemCount()), item);
    // Calls the base class directly, because this class's adoptChild() would come back to
    // insertItem().
    ScrollView::adoptChild(item);
    onItemListChanged();
}

void ListView::moveItem(int from, int to) {
    // Holds the widget while it is out of the list. `to` counts in the final order: moving 0 to 2
    // turns A, B, C into B, C, A.
    const RefPtr<Widget> moved = item(from);
    if (!moved || !item(to)) return;
    _items.erase(_items.begin() + from);
    _items.insert(_items.begin() + to, moved);
}

void ListView::adoptChild(Node* child) {
    if (auto* widget = dynamic_cast<Widget*>(child)) return insertItem(widget, itemCount());
    ScrollView::adoptChild(child);
}

void ListView::onContentRemoved(Node* child) {
    const int index = indexOf(child);
    if (index < 0) return;
    _items.erase(_items.begin() + index);
    onItemListChanged();
}

// ---- Layout

void ListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    requestLayout();
}

void ListView::setPadding(const Margin& padding) {
    _padding = padding;
    requestLayout();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    requestLayout();
}

void ListView::arrange() {
    isRow() ? arrangeRow() : arrangeColumn();
}

float ListView::itemsLength() const {
    float length = _itemsMargin * static_cast<float>(std::max(0, itemCount() - 1));
    for (const Widget* item : _items)
        length += isRow() ? item->contentSize().width : item->contentSize().height;
    return length;
}

void ListView::arrangeRow() {
    setInnerContainerSize({_padding.left + itemsLength() + _padding.right, 0});
    // Read back from the container, as the height asked for was 0. With 90 here, 10 of bottom
    // padding and an item of 40, the spare room is 40, so y is 50, 30 or 10 for Start, Center and
    // End.
    const float top = innerContainerSize().height - _padding.top;
    float x = _padding.left;
    for (Widget* item : _items) {
        const Size size = item->contentSize();
        placeAt(*item, {x, top - size.height - shiftByGravity(top - _padding.bottom - size.height)});
        x += size.width + _itemsMargin;
    }
}

void ListView::arrangeColumn() {
    setInnerContainerSize({0, _padding.top + itemsLength() + _padding.bottom});
    const float room = innerContainerSize().width - _padding.left - _padding.right;
    float top = innerContainerSize().height - _padding.top;
    for (Widget* item : _items) {
        const Size size = item->contentSize();
        placeAt(*item, {_padding.left + shiftByGravity(room - size.width), top - size.height});
        top -= size.height + _itemsMargin;
    }
}

float ListView::shiftByGravity(float spareRoom) const {
    if (_gravity == Gravity::Start) return 0;
    return _gravity == Gravity::Center ? spareRoom / 2 : spareRoom;
}

// ---- Going to an item

Vec2 ListView::positionShowing(const Widget& item, Vec2 viewPoint, Vec2 itemPoint) {
    layOutIfNeeded();
    const Rect slot = slotOf(item);
    // The container position that makes both points meet: centring an item 100 wide at x 500 in a
    // view 300 wide gives 150 - 500 - 50 = -400, before the limits.
    return withinBounds(viewPoint * contentSize().toVec2() - slot.origin() -
                        itemPoint * slot.size().toVec2());
}

void ListView::jumpToItem(int index, Vec2 viewPoint, Vec2 itemPoint) {
    if (const Widget* target = item(index)) jumpTo(positionShowing(*target, viewPoint, itemPoint));
}

void ListView::scrollToItem(int index, Vec2 viewPoint, Vec2 itemPoint, float seconds) {
    if (const Widget* target = item(index)) scrollTo(positionShowing(*target, viewPoint, itemPoint), seconds);
}

}  // namespace engine
