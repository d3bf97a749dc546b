#include "framework/scenes/Navigation.h"

#include "framework/scenes/StatefulScene.h"

namespace qelvar {

bool pushCurrentState() {
    auto* scene = dynamic_cast<StatefulScene*>(engine::Director::shared().activeScene());
    SceneState* state = scene ? scene->getState() : nullptr;
    SceneStack::globalStack.push(state);
    return state != nullptr;
}

}  // namespace qelvar
