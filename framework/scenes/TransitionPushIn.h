#pragma once

#include "framework/scenes/TransitionSlide.h"

namespace qelvar {

/// Going forward: the new screen slides in from the right.
class TransitionPushIn : public TransitionSlide {
public:
    TransitionPushIn(float duration, engine::Scene* incoming)
        : TransitionSlide(duration, incoming, From::Right) {}

    /// Autoreleased; null without a scene.
    static TransitionPushIn* create(float duration, engine::Scene* incoming) {
        return incoming ? engine::makeAuto<TransitionPushIn>(duration, incoming) : nullptr;
    }
};

}  // namespace qelvar
