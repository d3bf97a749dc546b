#include "Classes/home/ScreenBelow.h"

#include "framework/scenes/SceneStack.h"

engine::Scene* popScreenBelow() {
    qelvar::SceneState* state = qelvar::SceneStack::globalStack.pop();
    return state ? state->restore() : nullptr;
}
