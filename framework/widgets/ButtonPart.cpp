/*
 * Holds the child node of a button part and positions it from the layout's centre, a lasting
 * offset and the current shift. A replaced node gets its position at the next place().
 */
#include "framework/widgets/ButtonPart.h"

namespace qelvar {

using namespace engine;

void ButtonPart::place(Vec2 center, bool mirrored) {
    const Vec2 offset{mirrored ? -_offset.x : _offset.x, _offset.y};
    if (_node) _node->setPosition(center + offset + _shift);
}

void ButtonPart::setShift(Vec2 shift) {
    // Moves by the difference: from 0 to -4 moves it by -4, and a repeated -4 by nothing.
    const Vec2 change = shift - std::exchange(_shift, shift);
    if (_node) _node->setPosition(_node->position() + change);
}

void ButtonPart::replaceNode(Node* node) {
    if (_node) _node->removeFromParent();
    _node = node;
    _button.addChild(node, kZOrder);
}

}  // namespace qelvar
