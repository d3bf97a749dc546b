/*
 * Turns the popped scene state into a scene; an empty stack and a failed restore both yield a new
 * HomeScene.
 */
#include "Classes/home/ScreenBelow.h"

#include "Classes/home/HomeScene.h"
#include "framework/scenes/SceneStack.h"

engine::Scene* popScreenBelow() {
    qelvar::SceneState* state = qelvar::SceneStack::globalStack.pop();
    engine::Scene* scene = state ? state->restore() : nullptr;
    return scene ? scene : qelvar::create<HomeScene>();
}
