#pragma once

#include <string>

#include "engine/render/NineSlice.h"

namespace qelvar {

/// A nine-slice background that wraps its first child, and follows that child's size. It lays itself out
/// when it is next drawn or measured.
class Padding : public engine::NineSlice {
public:
    /// With no picture.
    bool init() { return true; }
    bool init(const std::string& frameName, const engine::Rect& capInsets);

    /// False, with the picture unchanged, when there is none of that name.
    bool setBackground(const std::string& frameName, const engine::Rect& capInsets);

    /// The rectangle's x, y, width and height stand for left, bottom, right and top.
    void setPadding(const engine::Rect& padding);
    /// The child stays centred in the room that this adds.
    void setMinSize(engine::Size size);
    /// The child shrinks to fit. A side of 0 has no limit.
    void setMaxSize(engine::Size size);

    void requestLayout() { _dirty = true; }
    bool isLayoutDirty() const;
    void doLayout();

    /// Zero without a child.
    engine::Size getChildContentSize() const;

    engine::Size contentSize() const override;

protected:
    void adoptChild(Node* child) override;
    void prepareToDraw() override { doLayout(); }
    /// Its box is known only once it has laid itself out, which a node passed over does not do.
    bool drawsOnlyInsideItsBox() const override { return false; }

private:
    Node* wrappedChild() const;
    void fitChild(Node& child, const engine::Rect& room);

    engine::Rect _padding;
    engine::Size _minSize;
    engine::Size _maxSize;
    engine::Size _lastChildSize;
    bool _inLayout = false;
    bool _dirty = false;
    /// Whether the child's scale is this node's doing, and so is this node's to undo.
    bool _childShrunk = false;
};

}  // namespace qelvar
