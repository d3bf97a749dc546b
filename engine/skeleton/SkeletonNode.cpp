/*
 * Plays animations on numbered tracks and draws the resulting pose. The setters and `update`
 * change tracks or the pose's settings and mark the pose stale; `draw` recomputes a stale pose
 * first, so several changes between two drawings cost one refresh. `update` deals the step out to
 * the tracks and then spends it cue by cue, calling listeners that may change the tracks or remove
 * the node.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/FormatError.h"

namespace engine {

SkeletonNode::SkeletonNode(RefPtr<SkeletonData> data) {
    setData(std::move(data));
}

void SkeletonNode::setData(RefPtr<SkeletonData> data) {
    // The tracks play animations of the old data, so they go with it. Null data leaves no pose,
    // and then nothing is drawn.
    _tracks.clear();
    _pose.reset();
    if (data) _pose.emplace(std::move(data));
    _poseIsStale = true;
}

void SkeletonNode::setSkin(const std::string& skin) {
    if (!_pose || !_pose->setSkin(skin)) logMissing("skin " + inQuotes(skin));
    _poseIsStale = true;
}

void SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    if (!_pose || !_pose->setAttachment(slot, attachment))
        logMissing("attachment " + inQuotes(attachment) + " in a slot " + inQuotes(slot));
    _poseIsStale = true;
}

void SkeletonNode::logMissing(const std::string& what) const {
    logError("The skeleton %s has no %s", data() ? data()->path().c_str() : "that did not load",
             what.c_str());
}

// ---- Tracks

void SkeletonNode::setAnimation(int number, const std::string& name, bool loop) {
    // A listener that answers each completion with this loop would otherwise run in every frame.
    const AnimationTrack* current = track(number);
    if (loop && current && current->isStillLoop() && current->animationName() == name) return;

    RefPtr<KeyedAnimation> animation = data() ? data()->findAnimation(name) : nullptr;
    if (!animation) {
        logMissing("animation " + inQuotes(name));
        // An empty animation takes the missing one's place. With a duration of 0 it completes in
        // the track's first step, so a listener that waits for the completion still hears it.
        animation = makeRef<KeyedAnimation>(name);
    }
    _tracks[number] = makeRef<AnimationTrack>(number, std::move(animation), loop);
    _poseIsStale = true;
}

void SkeletonNode::clearTrack(int number) {
    _poseIsStale |= _tracks.erase(number) > 0;
}

const AnimationTrack* SkeletonNode::track(int number) const {
    const auto entry = _tracks.find(number);
    return entry == _tracks.end() ? nullptr : entry->second.get();
}

void SkeletonNode::setTrackTime(int number, float seconds) {
    const auto entry = _tracks.find(number);
    if (entry == _tracks.end()) return;
    entry->second->setTime(seconds);
    _poseIsStale = true;
}

void SkeletonNode::setCompletionListener(CompletionListener listener) {
    // Shared so that `report` can hold on to the function while it runs, even if it replaces
    // itself.
    _completionListener = listener ? std::make_shared<CompletionListener>(std::move(listener)) : nullptr;
}

void SkeletonNode::setEventListener(EventListener listener) {
    _eventListener = listener ? std::make_shared<EventListener>(std::move(listener)) : nullptr;
}

// ---- Time

void SkeletonNode::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonNode::onExit() {
    // A listener that removes the node hears no more of a long step, just as it would of many short ones.
    for (const auto& [number, track] : _tracks) track->endStep();
    Node::onExit();
}

void SkeletonNode::update(float seconds) {
    const double step = static_cast<double>(seconds) * _timeScale;
    // A time scale of zero or below stands still. NaN passes the first test, so the second must
    // catch it.
    if (step <= 0 || !std::isfinite(step)) return;
    // A listener may drop the last other reference to the node, which the loop below still uses.
    const RefPtr<Node> self(this);
    for (const auto& [number, track] : _tracks) track->beginStep(step);
    // Looked up anew each time, because listeners change the tracks. What they start waits for the next step.
    while (const RefPtr<AnimationTrack> track = firstSteppingTrack()) {
        _poseIsStale = true;
        // From time 0, a loop of 0.5 seconds without events and a step of 1.2 report two
        // completions, then stop at 0.2 with nothing to report.
        if (const auto cue = track->advanceToCue()) report(*track, *cue);
    }
}

AnimationTrack* SkeletonNode::firstSteppingTrack() const {
    for (const auto& [number, track] : _tracks) {
        if (track->isStepping()) return track;
    }
    return nullptr;
}

void SkeletonNode::report(const AnimationTrack& track, AnimationTrack::Cue cue) const {
    if (cue.event) {
        if (const auto listener = _eventListener) (*listener)(track, *cue.event);
    } else if (const auto listener = _completionListener) {
        (*listener)(track);
    }
}

// ---- Drawing

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld, bool) {
    if (!_pose) return;
    if (std::exchange(_poseIsStale, false)) refreshPose();
    _pose->draw(renderer, toWorld, displayedColor());
}

void SkeletonNode::refreshPose() {
    _pose->reset();
    // Ended tracks take part too, and so hold their last frame. The bones are placed once all
    // tracks have been applied.
    for (const auto& [number, track] : _tracks) _pose->apply(track->animation(), track->time());
    _pose->placeBones();
}

}  // namespace engine
