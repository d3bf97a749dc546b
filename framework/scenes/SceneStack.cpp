#include "framework/scenes/SceneStack.h"

#include <vector>

#include "engine/core/Singleton.h"

namespace qelvar {
namespace {

/// Kept apart from the static stack, because states hold objects that must not outlive the engine.
struct States : std::vector<engine::RefPtr<SceneState>> {};

States& states() {
    return engine::singleton<States>();
}

}  // namespace

SceneStack SceneStack::globalStack;

void SceneStack::push(SceneState* state) {
    if (state) states().emplace_back(state);
}

SceneState* SceneStack::top() const {
    return states().empty() ? nullptr : states().back().get();
}

SceneState* SceneStack::pop() {
    SceneState* state = top();
    if (!state) return nullptr;
    state->keepForFrame();
    states().pop_back();
    return state;
}

SceneState* SceneStack::popToRoot() {
    SceneState* root = nullptr;
    while (top()) root = pop();
    return root;
}

}  // namespace qelvar
