#pragma once

#include "engine/scene/Node.h"

namespace qelvar {
class SceneState;
}

/// A page of the home screen's tabs.
class TabContent : public engine::Node {
public:
    // The state is the home screen's own, and all of its pages share it.
    virtual void saveState(qelvar::SceneState* state) = 0;
    virtual void restoreState(qelvar::SceneState* state) = 0;

    virtual void resize(engine::Size size) = 0;
};
