#pragma once

// The app's nodes are made in two steps: a constructor with no arguments, then an `init` that may fail.

#include <utility>

#include "engine/scene/Director.h"

namespace qelvar {

inline constexpr int kDialogZOrder = 500;
/// Toasts, name bubbles and layers that swallow input.
inline constexpr int kOverlayZOrder = 1000;

/// A new, autoreleased `T`; null when its `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    auto object = engine::makeRef<T>();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    object->keepForFrame();
    return object.get();
}

/// Like `create`, and adds it to the parent when there is one.
template <class T, class... Args>
T* make(engine::Node* parent, Args&&... args) {
    T* node = create<T>(std::forward<Args>(args)...);
    if (parent) parent->addChild(node);
    return node;
}

/// Like `create`, and puts it over the running scene, or the incoming one during a transition. Null when
/// there is no scene.
template <class T, class... Args>
T* show(Args&&... args) {
    engine::Scene* scene = engine::Director::shared().activeScene();
    if (!scene) return nullptr;
    T* node = create<T>(std::forward<Args>(args)...);
    scene->addChild(node, kDialogZOrder);
    return node;
}

}  // namespace qelvar
