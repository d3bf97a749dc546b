#pragma once

#include <optional>
#include <string>

#include "engine/skeleton/KeyedAnimation.h"

namespace engine {

/// One playing of an animation on a numbered track of a skeleton node. It stays there after its end, holding
/// the last frame, until it is cleared or replaced.
class AnimationTrack : public RefCounted {
public:
    /// Something that the play head has reached.
    struct Cue {
        /// The event's name, or null for the end of a pass.
        const std::string* event = nullptr;
    };

    AnimationTrack(int number, RefPtr<KeyedAnimation> animation, bool loop);

    int number() const { return _number; }
    const KeyedAnimation& animation() const { return *_animation; }
    const std::string& animationName() const { return _animation->name; }
    float duration() const { return _animation->duration; }

    /// Whether it was asked to loop but is too short to, so that it completes once and then stands still.
    bool isStillLoop() const { return _loop && !repeats(); }

    /// Seconds into the current pass.
    float time() const;
    /// Jumps there and ends the step, reporting nothing on the way. A loop wraps the time round.
    void setTime(float seconds);

    // A step is spent cue by cue, so that listeners can change anything between two of them.
    void beginStep(double seconds);
    void endStep() { _stepLeft.reset(); }
    bool isStepping() const { return _stepLeft.has_value(); }
    /// Moves to the next cue within the step, or else to the step's end.
    std::optional<Cue> advanceToCue();

private:
    bool repeats() const;

    const int _number;
    const RefPtr<KeyedAnimation> _animation;
    const bool _loop;
    double _time = 0;
    std::optional<double> _stepLeft;
    size_t _nextEvent = 0;
    bool _finished = false;
};

}  // namespace engine
