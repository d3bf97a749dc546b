#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/optional/events/BaseEventAchv.h"
#include "framework/optional/events/BaseGameEvent.h"
#include "framework/optional/events/EventAsset.h"

namespace qelvar {

/// The base of a game's event store: it keeps the integer values of every event by its id, holds the event
/// made from the first ready package, and keeps the achievements reached in events. A game derives one and
/// keeps it for the whole run, since the work that it queues refers to it. Engine thread only.
///
/// The values live in the writable file "event_states", which every change replaces whole; achievements are
/// appended as lines of JSON to "event_achv", and a line that a broken-off run left unfinished is skipped.
/// Files are written and read on the input/output worker, in the order of the calls.
class BaseEventStore {
public:
    using Achievements = std::vector<engine::RefPtr<BaseEventAchv>>;
    using AchievementsCallback = std::function<void(const Achievements&)>;

    BaseEventStore();

    /// Keeps the event that it made until its package is removed; null while no package is ready.
    virtual BaseGameEvent* getActiveEvent();
    /// Saves nothing.
    virtual ~BaseEventStore();
    /// Ends the event for good: its state becomes `BaseGameEvent::REMOVED` and its package goes.
    void removeEvent(BaseGameEvent* event);

    /// 0 for a value that was never stored.
    int getEventIntValue(BaseGameEvent* event, const std::string& key);
    void setEventValue(BaseGameEvent* event, const std::string& key, int value);
    int getFinishCount(BaseGameEvent* event) { return getEventIntValue(event, kFinishCountKey); }
    void setFinishCount(BaseGameEvent* event, int count) { setEventValue(event, kFinishCountKey, count); }

    void loadStates();
    void saveStates();

    void saveAchv(const BaseEventAchv* achievement);
    /// Reads every achievement that `makeAchv` accepts, in the order they were saved, and hands them to the
    /// callback on the engine thread.
    void loadAchvs(AchievementsCallback callback);

    /// A new event of the game's class; null makes none.
    virtual engine::RefPtr<BaseGameEvent> makeEvent(EventAsset* asset) = 0;
    /// An achievement built from one saved line; null skips the line. This one skips every line.
    /// It runs on the input/output worker, so it must touch nothing but the JSON that it gets.
    virtual engine::RefPtr<BaseEventAchv> makeAchv(const Json& json);

private:
    static constexpr char kFinishCountKey[] = "fc";

    Achievements readAchvs(const std::string& path);

    engine::RefPtr<BaseGameEvent> _activeEvent;
    /// Objects of integer values, or nulls, by the decimal id of their event.
    Json _states;
};

}  // namespace qelvar
