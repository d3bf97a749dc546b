#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A box, anchored at its bottom left corner, that can line up the widgets in it and clip them. It does so
/// before it is next drawn, by their unscaled sizes; children that are no widgets stay where they are.
class Layout : public Widget {
public:
    enum class Type {
        /// The children's own positions hold.
        Absolute,
        /// A column from the top left corner down.
        Vertical,
        /// A row from the top left corner to the right.
        Horizontal,
        /// Whoever adds a child aligns it to the box, and that position holds.
        Relative,
    };

    Layout();

    Type type() const { return _type; }
    void setType(Type type);

    /// Whether the children are drawn and touched only within the box. Off unless set.
    void setClipping(bool clipping) { _clipping = clipping; }

    void requestLayout() { _needsLayout = true; }
    /// Does now what would otherwise wait for the next drawing.
    void layOutIfNeeded();

protected:
    /// Places the children.
    virtual void arrange();

    /// The unscaled box of a node in its parent's space.
    static Rect slotOf(const Node& node);
    /// Moves a node so that `slotOf` it starts at `corner`.
    static void placeAt(Node& node, Vec2 corner);

    void adoptChild(Node* child) override;
    void onChildRemoved(Node* /*child*/) override { requestLayout(); }
    void onSizeChanged() override { requestLayout(); }
    void onWidgetResized() override { requestLayout(); }
    bool clipsTouches() const override { return _clipping; }
    void prepareToDraw() override { layOutIfNeeded(); }
    void drawTree(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    Type _type = Type::Absolute;
    bool _clipping = false;
    bool _needsLayout = false;
};

}  // namespace engine
