/*
 * Turns flat arrays of keyframes into endless engine actions. runActions clears the node and hands
 * each timeline to the method for its type; that method passes its frame size and a step function
 * to runLoop. runLoop cuts the array into frames, asks the step function for one action per frame
 * and repeats the sequence. The builder itself keeps no state.
 */
#include "Classes/ui/AnimationBuilder.h"

#include <algorithm>
#include <span>

#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"

using namespace engine;

namespace {

constexpr size_t kFloatsPerVisibleFrame = 2;

/// The numbers of a frame after its time.
using Pose = std::span<const float>;
/// Makes the action that reaches a pose in so many seconds.
using Step = Action* (*)(float seconds, Pose pose);

void runLoop(Node* node, std::span<const float> values, size_t stride, Step step) {
    // The size test comes first, so front() is not reached on an empty track.
    if (values.size() < 2 * stride || values.front() != 0) return;
    std::vector<Action*> steps;
    float previousTime = 0;
    // Floats left over after the last whole frame are ignored.
    for (; values.size() >= stride; values = values.subspan(stride)) {
        const float time = values.front();
        // Frame times are absolute, but actions need durations: times 0, 0.5 and 2 give 0, 0.5 and
        // 1.5 seconds. The first step lasts 0 seconds and puts the node back in its first pose on
        // every round.
        steps.push_back(step(time - previousTime, values.subspan(1, stride - 1)));
        previousTime = time;
    }
    node->runAction(act::repeatForever(act::sequence(steps)));
}

Action* moveStep(float seconds, Pose pose) {
    const Vec2 position{pose[0], pose[1]};
    // A frame with no time since the one before is a jump, so it places the node instead of moving
    // it.
    return seconds > 0 ? act::moveTo(seconds, position) : act::place(position);
}

Action* rotateStep(float seconds, Pose pose) {
    return act::rotateTo(seconds, pose[0]);
}

Action* scaleStep(float seconds, Pose pose) {
    return act::scaleTo(seconds, {pose[0], pose[1]});
}

Action* opacityStep(float seconds, Pose pose) {
    // Clamping comes before the cast, since a float outside the range of uint8_t has no defined
    // conversion: 300 becomes 255.
    return act::fadeTo(seconds, static_cast<uint8_t>(std::clamp(pose[0], 0.0f, 255.0f)));
}

Action* visibleStep(float seconds, Pose pose) {
    // The wait comes first, so the flag takes effect at the frame's own time and holds until the
    // next frame.
    return act::sequence(act::delay(seconds), pose[0] != 0 ? act::show() : act::hide());
}

}  // namespace

AnimationBuilder& AnimationBuilder::shared() {
    return singleton<AnimationBuilder>();
}

void AnimationBuilder::runActions(Node* node, const AnimationData* data) const {
    if (!node || !data) return;
    // Done once before the loop, so that a later track does not stop those started before it.
    node->stopAllActions();
    for (const Timeline* timeline : data->timelines) {
        switch (timeline->type) {
            case Timeline::Move: runMoveAnimation(node, timeline->values); break;
            case Timeline::Rotate: runRotateAnimation(node, timeline->values); break;
            case Timeline::Scale: runScaleAnimation(node, timeline->values); break;
            case Timeline::Opacity: runOpacityAnimation(node, timeline->values); break;
        }
    }
}

void AnimationBuilder::runMoveAnimation(Node* node, const std::vector<float>& values) const {
    runLoop(node, values, Timeline::floatsPerFrame(Timeline::Move), moveStep);
}

void AnimationBuilder::runRotateAnimation(Node* node, const std::vector<float>& values) const {
    runLoop(node, values, Timeline::floatsPerFrame(Timeline::Rotate), rotateStep);
}

void AnimationBuilder::runScaleAnimation(Node* node, const std::vector<float>& values) const {
    runLoop(node, values, Timeline::floatsPerFrame(Timeline::Scale), scaleStep);
}

void AnimationBuilder::runOpacityAnimation(Node* node, const std::vector<float>& values) const {
    runLoop(node, values, Timeline::floatsPerFrame(Timeline::Opacity), opacityStep);
}

void AnimationBuilder::runVisibleAnimation(Node* node, const std::vector<float>& values) const {
    // The frame size comes from this file's own constant, as runActions has no timeline type that
    // leads here.
    runLoop(node, values, kFloatsPerVisibleFrame, visibleStep);
}
