#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil would be drawn or, when inverted, only elsewhere.
///
/// The stencil is placed in this node's space but is no child, and is never seen. It enters, exits and is
/// cleaned up with this node, so its actions run. A missing or hidden stencil covers nothing.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr);

    Node* stencil() const { return _stencil; }
    /// The stencil must have no parent. The one that it replaces is cleaned up.
    void setStencil(Node* stencil);

    /// Inverted, the children show only where the stencil does not cover. Off unless set.
    void setInverted(bool inverted) { _inverted = inverted; }

    /// The stencil covers the pixels where its alpha, from 0 to 1, is above this; one half unless set.
    float alphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanUp() override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// Has the stencil enter or exit, to match this node.
    void updateStencilLife();

    RefPtr<Node> _stencil;
    float _alphaThreshold = 0.5f;
    bool _inverted = false;
    bool _stencilIsNew = false;
};

}  // namespace engine
