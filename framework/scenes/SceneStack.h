#pragma once

#include "framework/scenes/SceneState.h"

namespace qelvar {

/// The screens that the player can go back to, the latest on top. They go when the engine ends.
class SceneStack {
public:
    /// The only one.
    static SceneStack globalStack;

    /// Null is ignored.
    void push(SceneState* state);

    // These give null when the stack is empty. What is taken off lives to the end of the frame.
    SceneState* top() const;
    SceneState* pop();
    /// Empties the stack, and gives the state that was at its bottom.
    SceneState* popToRoot();

private:
    SceneStack() = default;
};

}  // namespace qelvar
