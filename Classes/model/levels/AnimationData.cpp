/*
 * Keeps a list of timelines that are looked up by type with a linear search, and converts that
 * list from and to JSON. Nothing in reading prevents two timelines of one type, in which case
 * lookup and deletion take the first.
 */
#include "Classes/model/levels/AnimationData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace engine;

Timeline* AnimationData::getTimeline(Timeline::Type type) const {
    const auto found = std::ranges::find(timelines, type, &Timeline::type);
    return found == timelines.end() ? nullptr : found->get();
}

Timeline* AnimationData::getOrAddTimeline(Timeline::Type type) {
    if (Timeline* existing = getTimeline(type)) return existing;
    // The list owns the new timeline. The plain pointer stays good when the list grows, since only
    // the references move.
    Timeline* added = timelines.emplace_back(makeRef<Timeline>());
    added->type = type;
    return added;
}

void AnimationData::deleteTimeline(Timeline::Type type) {
    const auto found = std::ranges::find(timelines, type, &Timeline::type);
    if (found != timelines.end()) timelines.erase(found);
}

// Appends to what is already there. Null, numbers and strings add nothing.
void from_json(const Json& json, AnimationData& animation) {
    if (!json.is_structured()) return;
    for (const Json& track : json) from_json(track, *animation.timelines.emplace_back(makeRef<Timeline>()));
}

void to_json(Json& json, const AnimationData& animation) {
    json = Json::array();
    for (const Timeline* timeline : animation.timelines) json.push_back(*timeline);
}
