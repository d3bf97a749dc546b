#pragma once

#include "engine/scene/Node.h"

/// The iris: the screen closes to nothing through a round hole, the app's icon pops up, and the hole opens
/// again. It swallows input, and removes itself after 1.2 s. Add it to the scene that is about to leave
/// through "trans/game_to_home", which swaps the screens while the hole is shut.
class TransitionLayer : public engine::Node {
public:
    bool init();
};
