#pragma once

#include "framework/scenes/TransitionSlide.h"

namespace qelvar {

/// Going back: the restored screen slides in from the left.
class TransitionPopOut : public TransitionSlide {
public:
    TransitionPopOut(float duration, engine::Scene* incoming)
        : TransitionSlide(duration, incoming, From::Left) {}

    /// Autoreleased; null without a scene.
    static TransitionPopOut* create(float duration, engine::Scene* incoming) {
        return incoming ? engine::makeAuto<TransitionPopOut>(duration, incoming) : nullptr;
    }
};

}  // namespace qelvar
