#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Space on the four sides of something, in points.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A scroll view that lines up its items: from left to right when its direction is horizontal, else from
/// the top down. Every widget that is added becomes the last item, and stops being one when it is removed.
/// Hidden items keep their room.
class ListView : public ScrollView {
public:
    /// Where items lie across the list. `Start` is the left of a column and the top of a row.
    enum class Gravity { Start, Center, End };

    const std::vector<RefPtr<Widget>>& items() const { return _items; }
    int itemCount() const { return static_cast<int>(_items.size()); }
    /// Null when there is none.
    Widget* item(int index) const;
    /// -1 when it is no item.
    int indexOf(const Node* item) const;

    /// An index outside the list means its nearest end. Null is ignored.
    void insertItem(Widget* item, int index);

    /// Changes the order alone: every item stays where it is until the caller moves it, or something else
    /// causes a layout. Does nothing unless both indexes are those of items.
    void moveItem(int from, int to);

    /// The gap between neighbours.
    float itemsMargin() const { return _itemsMargin; }
    void setItemsMargin(float margin);

    const Margin& padding() const { return _padding; }
    void setPadding(const Margin& padding);

    void setGravity(Gravity gravity);

    // These bring a point of an item to a point of the view, as far as the list's ends allow. Both points
    // are fractions of a size, like anchors. An index of no item does nothing.
    void jumpToItem(int index, Vec2 viewPoint, Vec2 itemPoint);
    void scrollToItem(int index, Vec2 viewPoint, Vec2 itemPoint, float seconds);

protected:
    /// Called after an item has come or gone. Asks for a layout.
    virtual void onItemListChanged() { requestLayout(); }

    bool isRow() const { return direction() == Direction::Horizontal; }
    /// The position of the inner container for `jumpToItem`.
    Vec2 positionShowing(const Widget& item, Vec2 viewPoint, Vec2 itemPoint);

    void arrange() override;
    void adoptChild(Node* child) override;
    void onContentRemoved(Node* child) override;

private:
    float itemsLength() const;
    void arrangeRow();
    void arrangeColumn();
    float shiftByGravity(float spareRoom) const;

    std::vector<RefPtr<Widget>> _items;
    Margin _padding;
    float _itemsMargin = 0;
    Gravity _gravity = Gravity::Start;
};

}  // namespace engine
