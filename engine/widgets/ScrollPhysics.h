#pragma once

namespace engine {

/// How content moves along one axis: it follows a finger, glides to rest when let go, and is held to its
/// range by a rubber band or a hard stop. Distances are points and times seconds. The motion is solved
/// exactly, so it is the same at any frame rate.
struct ScrollPhysics {
    struct Motion {
        float position = 0;
        float velocity = 0;
    };

    // The positions at which the content can rest.
    float min = 0;
    float max = 0;
    /// How far past an end the band can be stretched, at the very most. 0 makes a hard stop.
    float reach = 0;

    /// Where content at `position` is after a finger has pulled it by `distance`.
    float dragged(float position, float distance) const;

    /// The motion of content that a finger lets go at this velocity.
    Motion released(float position, float fingerVelocity) const;

    Motion advanced(Motion motion, float seconds) const;

    bool isAtRest(Motion motion) const { return motion.velocity == 0 && overshoot(motion.position) == 0; }

private:
    float clamped(float position) const;
    float overshoot(float position) const { return position - clamped(position); }

    // Each moves on for `seconds`, or until the content crosses an end, and returns the time left.
    float glide(Motion& motion, float seconds) const;
    float springBack(Motion& motion, float seconds) const;
    bool isOnBand(Motion motion) const;
};

}  // namespace engine
