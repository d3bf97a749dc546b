/*
 * Saves the current screen as a state on the back stack, and rebuilds screens from such states on
 * the way back.
 */
#include "framework/scenes/Navigation.h"

#include "framework/scenes/StatefulScene.h"
#include "framework/scenes/TransitionPopOut.h"

namespace qelvar {

bool pushCurrentState() {
    auto* scene = dynamic_cast<StatefulScene*>(engine::Director::shared().activeScene());
    SceneState* state = scene ? scene->getState() : nullptr;
    // `push` ignores null, so the result tells the caller whether there is an entry to pop if the
    // next screen fails.
    SceneStack::globalStack.push(state);
    return state != nullptr;
}

void returnToRootScreen() {
    engine::Director& director = engine::Director::shared();
    if (SceneStack::globalStack.top()) {
        // Popped states are kept for the frame, so the root is still valid here.
        engine::Scene* root = SceneStack::globalStack.popToRoot()->restore();
        if (root) director.replaceScene(TransitionPopOut::create(kSlideSeconds, root));
    } else if (auto* scene = dynamic_cast<StatefulScene*>(director.runningScene())) {
        SceneState* state = scene->getState();
        if (engine::Scene* fresh = state ? state->restore() : nullptr) director.replaceScene(fresh);
    }
}

}  // namespace qelvar
