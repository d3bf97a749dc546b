/*
 * Small helpers for nodes: measures of the visible area, image nodes that are added to a parent if
 * one is given, and changes to a node's subtree or parent.
 */
#include "framework/nodes/Nodes.h"

#include "engine/scene/Director.h"

namespace qelvar {

using namespace engine;

Size visibleSize() {
    return Director::shared().visibleSize();
}

float getScreenHeight() {
    return visibleSize().height;
}

bool isTallScreen() {
    constexpr float kTallScreenHeight = 1500;
    return visibleSize().height > kTallScreenHeight;
}

Vec2 getCenter(const Node* node) {
    const Size size = node ? node->contentSize() : Size{};
    // Only a box with both sides zero counts as having no size.
    return (size == Size{} ? visibleSize() : size).center();
}

Sprite* makeSprite(Node* parent, const std::string& name) {
    Sprite* sprite = Sprite::fromImage(name);
    if (parent) parent->addChild(sprite);
    return sprite;
}

NineSlice* makeScale9Sprite(Node* parent, const std::string& name, const Rect& capInsets) {
    NineSlice* sprite = NineSlice::fromImage(name, capInsets);
    if (parent) parent->addChild(sprite);
    return sprite;
}

void enableCascadeOpacityRecursively(Node* node) {
    node->setCascadesOpacity(true);
    for (Node* child : node->children()) enableCascadeOpacityRecursively(child);
}

void resetParent(Node* node, Node* newParent) {
    // A node without a parent has no place on the screen to keep, so its position is left as it
    // is.
    if (!node->parent()) return newParent->addChild(node);

    // Taken while the old parent is still there, since the position means something only in its
    // space.
    const Vec2 onScreen = node->parent()->toWorld(node->position());
    node->removeFromParent(false);
    newParent->addChild(node);
    // A scroll view hands its children on to the container that it moves.
    node->setPosition(node->parent()->toLocal(onScreen));
}

}  // namespace qelvar
