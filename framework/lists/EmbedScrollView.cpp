/*
 * Lets a scroll view inside another pass its touches outward until it scrolls by itself. `onEnter`
 * looks up the outer view and `onExit` drops it, so a view that moves to another place finds its
 * new outer view on entering.
 */
#include "framework/lists/EmbedScrollView.h"

#include "framework/layout/LayoutAttributes.h"

namespace qelvar {

bool EmbedScrollView::init(const Json& attributes) {
    setBounceEnabled(true);
    setScrollBarEnabled(false);
    setContentSize(getNodeSize(attributes));
    setInnerContainerSize(getSize(attributes, "innerSize"));
    if (hasAttribute(attributes, "innerPosition"))
        setInnerContainerPosition(getVec2(attributes, "innerPosition"));

    setDirection(getDirection(attributes).value_or(direction()));
    return true;
}

void EmbedScrollView::onEnter() {
    ScrollView::onEnter();
    _parentScrollView = findParentScrollView();
}

void EmbedScrollView::onExit() {
    _parentScrollView = nullptr;
    ScrollView::onExit();
}

void EmbedScrollView::onDragStep(engine::Touch& touch) {
    ScrollView::onDragStep(touch);
    // From the first step of its own drag on, this view keeps further moves to itself; the next
    // phase other than a move opens the way again in `propagateTouch`.
    if (_parentScrollView) setPropagatesTouches(false);
}

void EmbedScrollView::propagateTouch(engine::TouchPhase phase, Widget* sender, engine::Touch& touch) {
    if (!_parentScrollView) return ScrollView::propagateTouch(phase, sender, touch);
    // Only the moves of a drag are kept back, whether it began on this view or on a widget inside.
    if (phase != engine::TouchPhase::Moved) setPropagatesTouches(true);
    if (propagatesTouches()) _parentScrollView->interceptTouch(phase, sender, touch);
}

}  // namespace qelvar
