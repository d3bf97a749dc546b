#pragma once

#include <string>
#include <string_view>

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

namespace qelvar {

/// The design area, in points.
engine::Size visibleSize();
/// Whether the screen is one for which layouts and actions have their "offsetX".
bool isTallScreen();
float getScreenHeight();

/// The middle of a node's unscaled box, or of the screen when the node is null or has no size.
engine::Vec2 getCenter(const engine::Node* node);

// From the sprite frame of that name, or else the file; null when there is neither. The parent may be null.
engine::Sprite* makeSprite(engine::Node* parent, const std::string& name);
engine::NineSlice* makeScale9Sprite(engine::Node* parent, const std::string& name,
                                    const engine::Rect& capInsets);

/// Searches below `root`, depth first and later children first. A node of that id but of another type ends
/// the search among its siblings.
template <class T = engine::Node>
T* findChildById(const engine::Node* root, std::string_view id) {
    if (!root) return nullptr;
    const auto& children = root->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->name() == id) return dynamic_cast<T*>(child->get());
        if (T* found = findChildById<T>(*child, id)) return found;
    }
    return nullptr;
}

void enableCascadeOpacityRecursively(engine::Node* node);

/// Moves the node under another parent. It keeps its place on the screen, its actions and its timers.
void resetParent(engine::Node* node, engine::Node* newParent);

}  // namespace qelvar
