#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qelvar {

/// A container that, in a right-to-left language, mirrors the places of its children before it is next
/// drawn. Each child is mirrored once, however many are added later.
class LayoutRow : public engine::Node {
public:
    bool init(bool mirrorEnabled = false);

    /// Has all children mirrored from where they are now, for an owner that has placed them anew.
    void requestLayout();
    bool isLayoutDirty() const;
    void doLayout();

protected:
    void adoptChild(Node* child) override;
    void onChildRemoved(Node* child) override { std::erase(_unmirrored, child); }
    void prepareToDraw() override { doLayout(); }

private:
    void mirror(Node& child) const;

    std::vector<Node*> _unmirrored;
    bool _dirty = false;
    bool _mirrorEnabled = false;
};

}  // namespace qelvar
