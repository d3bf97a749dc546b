/*
 * Draws the children through a mask that the stencil leaves. The order is fixed: begin the mask,
 * draw the stencil, apply the mask, draw the children, end the mask. As the stencil is no child,
 * its life is passed on by hand.
 */
#include "engine/render/ClippingNode.h"

#include <cassert>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil) {
    setStencil(stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil.get()) return;
    assert((!stencil || !stencil->parent()) && "the stencil has a parent");
    // The local reference keeps the old stencil alive until it has exited and is cleaned up.
    if (const RefPtr<Node> previous = std::exchange(_stencil, stencil)) {
        previous->keepForFrame();
        if (previous->isRunning()) previous->onExit();
        previous->cleanUp();
    }
    _stencilIsNew = true;
    updateStencilLife();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    updateStencilLife();
}

void ClippingNode::onExit() {
    Node::onExit();
    updateStencilLife();
}

void ClippingNode::cleanUp() {
    Node::cleanUp();
    if (_stencil) _stencil->cleanUp();
}

void ClippingNode::updateStencilLife() {
    if (!_stencil || _stencil->isRunning() == isRunning()) return;
    if (isRunning()) {
        _stencil->onEnter();
    } else {
        _stencil->onExit();
    }
}

void ClippingNode::drawTree(Renderer& renderer, const Transform& toWorld, bool moved) {
    // When no mask can be begun, the children are drawn unclipped.
    if (!renderer.beginMask(_alphaThreshold)) return Node::drawTree(renderer, toWorld, moved);
    // A new stencil counts as moved even if this node stands still.
    if (_stencil) _stencil->visit(renderer, toWorld, std::exchange(_stencilIsNew, false) || moved);
    renderer.applyMask(_inverted);
    Node::drawTree(renderer, toWorld, moved);
    renderer.endMask();
}

}  // namespace engine
