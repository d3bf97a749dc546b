#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen, as large as the visible area.
class Scene : public Node {
public:
    Scene();

    /// The scene has the screen to itself: straight after `onEnter`, or when its transition has ended.
    virtual void onEnterFinished() {}
};

}  // namespace engine
