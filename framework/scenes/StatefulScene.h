#pragma once

#include <string>

#include "framework/scenes/SceneState.h"

namespace qelvar {

/// A main screen: one that can describe itself, and be built again from that.
class StatefulScene : public engine::Scene {
public:
    /// The state is null for a fresh screen. An override skips what the state lacks, and must succeed with
    /// any state that its own `getState` gave.
    virtual bool init(SceneState* /*state*/) { return true; }

    /// The screen as it is now, in a new state from `makeState`.
    virtual SceneState* getState() = 0;

    /// Builds "layout/" + `name` + ".xml" into the scene.
    void setContent(const std::string& name);
};

}  // namespace qelvar
