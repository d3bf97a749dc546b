#include "engine/skeleton/AnimationTrack.h"

#include <cmath>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

/// Seconds. A shorter loop would do nothing but complete.
constexpr float kShortestLoop = 0.001f;

/// Hours of any real loop. Whole passes beyond it are skipped, so that no step can hang the game.
constexpr size_t kMostCuesInAStep = 100'000;

}  // namespace

AnimationTrack::AnimationTrack(int number, RefPtr<KeyedAnimation> animation, bool loop)
    : _number(number), _animation(std::move(animation)), _loop(loop) {}

bool AnimationTrack::repeats() const {
    return _loop && duration() >= kShortestLoop;
}

float AnimationTrack::time() const {
    return std::max(0.0f, static_cast<float>(_time));
}

void AnimationTrack::setTime(float seconds) {
    seconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    _time = repeats() ? std::fmod(seconds, duration()) : std::min(seconds, duration());
    _finished = _finished && _time >= duration();
    const auto& events = _animation->events;
    _nextEvent = std::ranges::lower_bound(events, time(), {}, &Keyframe<std::string>::time) - events.begin();
    endStep();
}

void AnimationTrack::beginStep(double seconds) {
    if (_finished) return;
    if (repeats()) {
        const size_t mostPasses = kMostCuesInAStep / (_animation->events.size() + 1) + 1;
        const double longest = static_cast<double>(mostPasses) * duration();
        if (seconds > longest) seconds = longest + std::fmod(seconds, duration());
    }
    _stepLeft = seconds;
}

std::optional<AnimationTrack::Cue> AnimationTrack::advanceToCue() {
    const auto& events = _animation->events;
    const bool eventIsNext = _nextEvent < events.size();
    const double cueTime = eventIsNext ? events[_nextEvent].time : duration();
    if (_time + *_stepLeft + kTimeSlack < cueTime) {
        _time += *_stepLeft;
        endStep();
        return std::nullopt;
    }
    // This may fall just below zero, which gives back the slack and keeps a loop from drifting.
    *_stepLeft -= cueTime - _time;
    _time = cueTime;
    if (eventIsNext) return Cue{&events[_nextEvent++].value};

    if (repeats()) {
        _time = 0;
        _nextEvent = 0;
    } else {
        _finished = true;
        endStep();
    }
    return Cue{};
}

}  // namespace engine
