#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

/// Draws a skeleton about the node's origin and plays its animations while the node is in a running scene.
/// Its content size is left alone.
///
/// The pose is the set-up pose with the tracks laid over it, lowest number first. Nothing lingers: what an
/// animation changed goes back as soon as it leaves its track.
class SkeletonNode : public Node {
public:
    // Called only from `update`. They may change tracks and listeners, and remove the node.
    using CompletionListener = std::function<void(const AnimationTrack& track)>;
    using EventListener = std::function<void(const AnimationTrack& track, const std::string& event)>;

    SkeletonNode() = default;
    explicit SkeletonNode(RefPtr<SkeletonData> data);

    /// Null for a node that has no skeleton. It draws nothing, and to it every animation is missing.
    SkeletonData* data() const { return _pose ? _pose->data() : nullptr; }
    /// Also clears the tracks, the skin and the chosen attachments.
    void setData(RefPtr<SkeletonData> data);

    // What the skeleton lacks logs an error and changes nothing.

    /// An empty name is the default skin.
    void setSkin(const std::string& skin);
    /// What the slot shows while no animation switches it. An empty name shows nothing.
    void setAttachment(const std::string& slot, const std::string& attachment);

    /// Replaces what the track plays, with no blending; the first frame shows at once. A missing animation
    /// logs an error and plays as one of no length, which completes once in the next update, loop or not.
    void setAnimation(int track, const std::string& name, bool loop);
    /// What is cleared or replaced does not complete.
    void clearTrack(int track);

    /// Null when the track is empty.
    const AnimationTrack* track(int number) const;
    /// See `AnimationTrack::setTime`. Does nothing to an empty track.
    void setTrackTime(int track, float seconds);

    /// The speed of all tracks; 0 or less freezes them.
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// Hears the end of each pass on every track. A later listener replaces an earlier one.
    void setCompletionListener(CompletionListener listener);
    void setEventListener(EventListener listener);

    void onEnter() override;
    void onExit() override;

    /// Reports, track by track, every event and completion within the step, however long it is.
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    AnimationTrack* firstSteppingTrack() const;
    void report(const AnimationTrack& track, AnimationTrack::Cue cue) const;
    void logMissing(const std::string& what) const;
    void refreshPose();

    std::optional<SkeletonPose> _pose;
    bool _poseIsStale = true;
    std::map<int, RefPtr<AnimationTrack>> _tracks;
    float _timeScale = 1;
    // Shared, so that a call can hold its listener without copying it.
    std::shared_ptr<CompletionListener> _completionListener;
    std::shared_ptr<EventListener> _eventListener;
};

}  // namespace engine
