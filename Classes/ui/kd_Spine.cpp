/*
 * Plays a skeleton's animations while saving work on frequent or unseen frames. Time gathers in
 * update() and is passed on in larger steps, and draw() decides whether the skeleton is culled.
 * Time goes on gathering while it is culled, for the catch-up on its return.
 */
#include "Classes/ui/kd_Spine.h"

using namespace engine;

namespace {

constexpr float kShortestStep = 1.0f / 30;

}  // namespace

bool kd_Spine::init(const std::string& skeletonJsonPath, Atlas* atlas, const Rect& cullRect) {
    setData(SkeletonData::fromFile(skeletonJsonPath, atlas));
    _cullRect = cullRect;
    return data() != nullptr;
}

void kd_Spine::setLoopAnimation() {
    setAnimation(kLoopTrack, "loop", true);
}

void kd_Spine::setTreasureLoopAnimation() {
    setAnimation(kTreasureTrack, "loop", true);
}

// Plays once; no loop is queued after it.
void kd_Spine::setTreasureClickAnimation() {
    setAnimation(kTreasureTrack, "click", false);
}

void kd_Spine::setTreasureJumpAnimation() {
    setAnimation(kTreasureTrack, "jump", false);
}

void kd_Spine::setTreasureStandbyAnimation() {
    setAnimation(kTreasureTrack, "loop_2", true);
}

void kd_Spine::clearTreasureAnimation() {
    clearTrack(kTreasureTrack);
}

float kd_Spine::getAnimationDuration(int number) const {
    const AnimationTrack* playing = track(number);
    return playing ? playing->duration() : 0;
}

void kd_Spine::pauseAnimation(float time, int number) {
    seek(number, time, 0);
}

void kd_Spine::resumeAnimation(float time, int number) {
    seek(number, time, 1);
}

void kd_Spine::seek(int number, float time, float timeScale) {
    // Returning here also leaves the time scale alone, so an empty track cannot stop or start the
    // others.
    if (!track(number)) return;
    setTrackTime(number, time);
    setTimeScale(timeScale);
}

void kd_Spine::update(float seconds) {
    _accumulatedTime += seconds;
    // With frames of 0.02 s the first is held back and the second passes on 0.04, so no time is
    // lost.
    if (!_culled && _accumulatedTime > kShortestStep)
        SkeletonNode::update(std::exchange(_accumulatedTime, 0));
}

void kd_Spine::draw(Renderer& renderer, const Transform& toWorld, bool moved) {
    if (moved && _cullRect != Rect()) {
        const bool wasCulled = std::exchange(_culled, !renderer.isVisible(_cullRect, toWorld));
        // The flag is already cleared here, without which update() would hold the time back.
        if (wasCulled && !_culled) update(0);
    }
    if (!_culled) SkeletonNode::draw(renderer, toWorld, moved);
}
