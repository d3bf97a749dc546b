#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

/// The keyframes of one property of a node. Each frame is a time in seconds followed by its values; numbers
/// left over after the last whole frame are not used. What is asked of a frame that is not there is 0.
class Timeline : public engine::RefCounted {
public:
    enum Type : int {
        /// x, y
        Move = 0,
        /// Degrees.
        Rotate = 1,
        /// x, y
        Scale = 2,
        /// From 0 to 255.
        Opacity = 3,
    };

    /// With the time. 0 for a type that is not known, whose timeline has no frames.
    static size_t floatsPerFrame(Type type);

    int getFrameCount() const;
    float getTime(int frame) const;
    /// The time of the last frame.
    float getDuration() const { return getTime(getFrameCount() - 1); }
    float getValue(int frame, int column) const;
    /// Between the frames on either side, in a loop that lasts `getDuration()`.
    float getValue(float time, int column) const;

    /// Takes the place of a frame of the same time. One of the wrong length is logged, and cut or filled with
    /// zeros.
    void insertOrUpdateFrame(const std::vector<float>& frame);
    /// Deletes the frame that has the time of this one.
    void deleteFrame(const std::vector<float>& frame);

    Type type = Move;
    /// Frame after frame, in the order of time.
    std::vector<float> values;
};

void from_json(const Json& json, Timeline& timeline);
void to_json(Json& json, const Timeline& timeline);
