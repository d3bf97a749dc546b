#pragma once

// Going from screen to screen. Each function makes a `T` with `init(args...)` and has it replace the running
// scene. When `init` fails the result is null, and the running scene and the back stack stay as they were.

#include <string>
#include <utility>

#include "framework/scenes/SceneStack.h"
#include "framework/scenes/TransitionCustom.h"
#include "framework/scenes/TransitionPushIn.h"

namespace qelvar {

/// Puts the state of the running scene, or of the incoming one during a transition, on the back stack.
/// False when that is no `StatefulScene`.
bool pushCurrentState();

/// Back to the screen at the bottom of the back stack, which is emptied, with the standard slide. With an
/// empty stack the running scene is built afresh from its own state in its place; one that has none stays.
void returnToRootScreen();

namespace detail {

/// The state is pushed first, so that the new screen's `init` finds it on top.
template <class T, class... Args>
T* createAboveCurrent(Args&&... args) {
    const bool pushed = pushCurrentState();
    T* scene = create<T>(std::forward<Args>(args)...);
    if (pushed && !scene) SceneStack::globalStack.pop();
    return scene;
}

}  // namespace detail

/// Forward, with the standard slide.
template <class T, class... Args>
T* pushScene(Args&&... args) {
    T* scene = detail::createAboveCurrent<T>(std::forward<Args>(args)...);
    engine::Director::shared().replaceScene(TransitionPushIn::create(kSlideSeconds, scene));
    return scene;
}

/// Forward, through a transition file.
template <class T, class... Args>
T* pushSceneWithAnim(const std::string& path, Args&&... args) {
    T* scene = detail::createAboveCurrent<T>(std::forward<Args>(args)...);
    engine::Director::shared().replaceScene(TransitionCustom::create(scene, path));
    return scene;
}

/// Through a transition file, with no way back to the running scene.
template <class T, class... Args>
T* replaceSceneWithAnim(const std::string& path, Args&&... args) {
    T* scene = create<T>(std::forward<Args>(args)...);
    engine::Director::shared().replaceScene(TransitionCustom::create(scene, path));
    return scene;
}

}  // namespace qelvar
