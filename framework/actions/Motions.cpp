/*
 * Builds frame animations and ready-made motions out of the engine's basic actions. The motions
 * are made of relative steps that add up to zero, so each full cycle brings the node back to where
 * it began.
 */
#include "framework/actions/Motions.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/text/Format.h"

namespace qelvar {

using namespace engine;

namespace {

// Marks the shake on the scene, so that a later call can find and replace it without touching the
// scene's other actions.
constexpr int kScreenShakeTag = 28;
/// From the middle to one side.
constexpr float kScreenSwingSeconds = 0.03f;

}  // namespace

Animation createAnimation(std::string_view format, int from, int to, float delay) {
    Animation animation{.delayPerFrame = delay};
    // The counter is wider than the bounds, so that it can pass the largest int and end the loop.
    // When `from` is above `to`, the animation has no frames.
    for (int64_t number = from; number <= to; ++number) {
        const std::string name = formatText(format, number);
        if (SpriteFrame* frame = SpriteFrameCache::shared().find(name)) {
            animation.frames.emplace_back(frame);
        } else {
            logError("An animation lacks its frame %s", name.c_str());
        }
    }
    return animation;
}

Action* flutterAction(float duration, Vec2 offset) {
    return act::repeatForever(act::sequence(act::moveBy(duration, offset), act::moveBy(duration, -offset)));
}

Action* shakeAction(float duration, float degrees) {
    // The turn goes from the starting angle to one side and back, not evenly about the start: 10
    // degrees swings between 0 and 10.
    return act::repeatForever(
        act::sequence(act::rotateBy(duration, degrees), act::rotateBy(duration, -degrees)));
}

void shakeScreen(float delay, int times, Vec2 amplitude) {
    Scene* scene = Director::shared().runningScene();
    if (!scene) return;
    // A shake stopped midway leaves the scene off its place, and the new one moves relative to
    // that. Putting it back at the origin keeps such offsets from adding up.
    if (scene->actionByTag(kScreenShakeTag)) {
        scene->stopActionByTag(kScreenShakeTag);
        scene->setPosition({0, 0});
    }
    // With an amplitude of (10, 0) the scene goes to -10, then to 10, then back to 0. The middle
    // step covers twice the distance in twice the time, which keeps the speed even. One swing
    // takes 0.12 seconds, so five take 0.6 after the delay.
    Action* swing = act::sequence(act::moveBy(kScreenSwingSeconds, -amplitude),
                                  act::moveBy(2 * kScreenSwingSeconds, 2.0f * amplitude),
                                  act::moveBy(kScreenSwingSeconds, -amplitude));
    scene->runAction(act::sequence(act::delay(delay), act::repeat(times, swing)), kScreenShakeTag);
}

}  // namespace qelvar
