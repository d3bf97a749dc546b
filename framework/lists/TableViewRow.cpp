/*
 * Places equally large widgets along a row. Changes only set `_dirty`; the work waits for
 * `doLayout`, which takes the slot size from the first widget.
 */
#include "framework/lists/TableViewRow.h"

#include "framework/nodes/Nodes.h"

namespace qelvar {

bool TableViewRow::init(const std::vector<Widget*>& widgets) {
    for (Widget* widget : widgets) addChild(widget);
    _widgets = widgets;
    _dirty = true;
    return true;
}

void TableViewRow::setMargin(const engine::Margin& margin) {
    _margin = margin;
    _dirty = true;
}

engine::Size TableViewRow::contentSize() const {
    const_cast<TableViewRow*>(this)->doLayout();
    return TableViewCell::contentSize();
}

void TableViewRow::doLayout() {
    // The flag is cleared before the work, so a `contentSize` call on this row during the layout
    // returns without starting another.
    if (!std::exchange(_dirty, false) || _widgets.empty()) return;
    const engine::Size slot = _widgets.front()->contentSize();
    const float width = parent() ? parent()->contentSize().width * parent()->scale().x : visibleSize().width;
    setContentSize({width, _margin.top + slot.height + _margin.bottom});

    const float firstX = _margin.left + slot.width / 2;
    const float lastX = width - _margin.right - slot.width / 2;
    const size_t gaps = _widgets.size() - 1;
    for (size_t i = 0; i <= gaps; ++i) {
        // A width of 320 with side margins of 10 and three widgets 60 wide gives the centres 40,
        // 160 and 280.
        const float along = gaps == 0 ? 0.5f : static_cast<float>(i) / static_cast<float>(gaps);
        _widgets[i]->setPosition({firstX + (lastX - firstX) * along, _margin.bottom + slot.height / 2});
    }
}

}  // namespace qelvar
