#pragma once

#include <vector>

#include "engine/widgets/ListView.h"
#include "framework/lists/TableViewCell.h"

namespace qelvar {

/// A cell as wide as its parent that spreads widgets of one size evenly between its margins; a single one is
/// centred. It lays itself out when it is next drawn or measured.
class TableViewRow : public TableViewCell {
public:
    bool init(const std::vector<Widget*>& widgets);

    /// From left to right. They are the row's children.
    const std::vector<Widget*>& widgets() const { return _widgets; }

    void setMargin(const engine::Margin& margin);
    void doLayout();

    engine::Size contentSize() const override;

protected:
    void onChildRemoved(Node* child) override { std::erase(_widgets, child); }
    void prepareToDraw() override { doLayout(); }

private:
    std::vector<Widget*> _widgets;
    engine::Margin _margin;
    bool _dirty = false;
};

}  // namespace qelvar
