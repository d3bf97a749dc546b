#pragma once

#include <string>

#include "engine/skeleton/SkeletonNode.h"

/// A skeleton of the picture or of a hidden object. A picture has many, so it advances at most 30 times a
/// second; and while its cull rectangle is out of view it neither advances nor draws.
///
/// Coming back into view it catches up in one step, so its listeners may be called while the scene is drawn.
class kd_Spine : public engine::SkeletonNode {
public:
    static constexpr int kLoopTrack = 1;
    static constexpr int kTreasureTrack = 2;

    /// False when the skeleton cannot be read or the atlas is null. The rectangle is in the node's own space;
    /// with the all-zero one it is never culled.
    bool init(const std::string& skeletonJsonPath, engine::Atlas* atlas, const engine::Rect& cullRect = {});

    /// The idle loop of a part of the picture.
    void setLoopAnimation();

    // A hidden object's own animations. Each replaces the one before at once.
    void setTreasureLoopAnimation();
    void setTreasureClickAnimation();
    void setTreasureJumpAnimation();
    void setTreasureStandbyAnimation();
    void clearTreasureAnimation();

    /// Seconds; 0 for an empty track.
    float getAnimationDuration(int track) const;
    // These put the track at `time`, and stop or start all tracks. For an empty track they do nothing.
    void pauseAnimation(float time, int track);
    void resumeAnimation(float time, int track);

    float getLoopAnimationDuration() const { return getAnimationDuration(kLoopTrack); }
    void pauseLoopAnimation(float time) { pauseAnimation(time, kLoopTrack); }
    void resumeLoopAnimation(float time) { resumeAnimation(time, kLoopTrack); }

    void update(float seconds) override;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld, bool moved) override;

private:
    void seek(int track, float time, float timeScale);

    /// Seconds that the skeleton has yet to be advanced by.
    float _accumulatedTime = 0;
    engine::Rect _cullRect;
    bool _culled = false;
};
