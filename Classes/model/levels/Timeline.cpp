/*
 * Keeps keyframes as one flat run of floats and works out the values between them. The stride
 * comes from the type, and frame counts and offsets derive from it, so a change of type makes the
 * same numbers read as different frames. Lookups of single numbers pass through one range check,
 * which turns a missing frame or column into 0. Edits find a frame by its time, and an insertion
 * keeps an ordered run in order, which interpolation relies on.
 */
#include "Classes/model/levels/Timeline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"

namespace {

// Times are floats that may have been through arithmetic or a file, so frames are matched within
// this distance, not by equality.
constexpr float kSameTime = 0.000001f;

int strideOf(const Timeline& timeline) {
    return static_cast<int>(Timeline::floatsPerFrame(timeline.type));
}

/// Number 0 of a frame is its time.
float numberAt(const Timeline& timeline, int frame, int number) {
    // An unknown type has stride 0, so the check below turns down every number. With stride 3,
    // number 1 of frame 2 is at index 2 * 3 + 1 = 7.
    const int stride = strideOf(timeline);
    if (frame < 0 || frame >= timeline.getFrameCount() || number < 0 || number >= stride) return 0;
    return timeline.values[static_cast<size_t>(frame * stride + number)];
}

// Does no range check. A frame equal to the frame count is allowed and gives the place just after
// the last whole frame.
std::vector<float>::iterator startOf(Timeline& timeline, int frame) {
    return timeline.values.begin() + frame * strideOf(timeline);
}

std::optional<int> frameAt(const Timeline& timeline, float time) {
    for (int frame = 0; frame < timeline.getFrameCount(); ++frame) {
        if (std::abs(timeline.getTime(frame) - time) < kSameTime) return frame;
    }
    return std::nullopt;
}

}  // namespace

size_t Timeline::floatsPerFrame(Type type) {
    switch (type) {
        case Move:
        case Scale: return 3;
        case Rotate:
        case Opacity: return 2;
    }
    // Reached when the type was cast from a number in a file that matches no enumerator.
    return 0;
}

int Timeline::getFrameCount() const {
    const size_t stride = floatsPerFrame(type);
    return stride == 0 ? 0 : static_cast<int>(values.size() / stride);
}

float Timeline::getTime(int frame) const {
    return numberAt(*this, frame, 0);
}

float Timeline::getValue(int frame, int column) const {
    return column < 0 ? 0 : numberAt(*this, frame, column + 1);
}

float Timeline::getValue(float time, int column) const {
    const int count = getFrameCount();
    // Only logged: the next line then asks for frame 0, which does not exist, and so returns 0.
    if (count == 0) engine::logError("A timeline without frames has no value");
    if (count <= 1) return getValue(0, column);

    const float duration = getDuration();
    // With a duration of 2, time 5 becomes 1. Time 2 itself is not wrapped, so the last frame's
    // value can be reached.
    if (time > duration) time = duration > 0 ? std::fmod(time, duration) : 0;
    for (int frame = 0; frame + 1 < count; ++frame) {
        const float start = getTime(frame);
        const float end = getTime(frame + 1);
        if (time < start || time > end) continue;
        // Two frames may share a time; the test avoids a division by zero and takes the earlier
        // one's value.
        const float progress = end > start ? (time - start) / (end - start) : 0;
        return std::lerp(getValue(frame, column), getValue(frame + 1, column), progress);
    }
    // A time before the first frame lies in no pair and ends here.
    return 0;
}

void Timeline::insertOrUpdateFrame(const std::vector<float>& frame) {
    const size_t stride = floatsPerFrame(type);
    if (frame.size() != stride) engine::logError("A keyframe has %zu numbers, not %zu", frame.size(), stride);
    if (frame.empty() || stride == 0) return;
    // Anything but a whole frame would shift all those after it.
    std::vector<float> whole = frame;
    whole.resize(stride);

    const float time = frame.front();
    if (const auto existing = frameAt(*this, time)) {
        std::ranges::copy(whole, startOf(*this, *existing));
        return;
    }
    // Stops at the first frame with a greater time. With frames at 0, 1 and 3, a new one at 2 goes
    // in at index 2.
    int later = 0;
    while (later < getFrameCount() && getTime(later) <= time) ++later;
    values.insert(startOf(*this, later), whole.begin(), whole.end());
}

// Only the first number, the time, is looked at, so the other values need not match.
void Timeline::deleteFrame(const std::vector<float>& frame) {
    if (frame.empty()) return;
    if (const auto existing = frameAt(*this, frame.front())) {
        values.erase(startOf(*this, *existing), startOf(*this, *existing + 1));
    }
}

void from_json(const Json& json, Timeline& timeline) {
    timeline.type = static_cast<Timeline::Type>(opt<int>(json, "t", Timeline::Move));
    timeline.values = qelvar::listOf<float>(qelvar::member(json, "v"));
}

void to_json(Json& json, const Timeline& timeline) {
    json = {{"t", timeline.type}, {"v", timeline.values}};
}
