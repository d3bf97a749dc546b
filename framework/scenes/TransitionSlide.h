#pragma once

#include "engine/scene/Transition.h"

namespace qelvar {

/// The incoming scene comes in from one side at an even pace, and pushes the outgoing one out at the other.
class TransitionSlide : public engine::Transition {
public:
    void onEnter() override;

protected:
    enum class From { Left, Right };

    TransitionSlide(float duration, engine::Scene* incoming, From side)
        : Transition(duration, incoming), _side(side) {}

private:
    From _side;
};

/// How long the slide between two screens takes.
inline constexpr float kSlideSeconds = 0.3f;

}  // namespace qelvar
