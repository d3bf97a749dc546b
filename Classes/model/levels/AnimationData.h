#pragma once

#include <vector>

#include "Classes/model/levels/Timeline.h"

/// How one thing in a picture moves: timelines that loop side by side, each with its own period.
class AnimationData : public engine::RefCounted {
public:
    /// The first of that type, or null.
    Timeline* getTimeline(Timeline::Type type) const;
    Timeline* getOrAddTimeline(Timeline::Type type);
    /// Deletes the first of that type.
    void deleteTimeline(Timeline::Type type);

    std::vector<engine::RefPtr<Timeline>> timelines;
};

/// Adds a timeline for each element of an array, or for each value of an object.
void from_json(const Json& json, AnimationData& animation);
void to_json(Json& json, const AnimationData& animation);
