#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/RefCounted.h"
#include "framework/optional/events/EventAsset.h"
#include "framework/util/Json.h"

namespace qelvar {

class BaseEventStore;

/// The base of one time-limited event whose content came as a package: it answers what the package's
/// "config.json" says, and keeps its state and finish count in the store that names it. A game derives its
/// event from it. Engine thread only.
///
/// "start" and "end" in the configuration are local times as "2024-05-01 10:30"; one that is missing, is no
/// text or lacks the minutes reads as 0.
class BaseGameEvent : public engine::RefCounted {
public:
    using State = int32_t;
    /// Given by `BaseEventStore::removeEvent`. The other values belong to the game's event.
    static constexpr State REMOVED = 2;

    /// The asset must not be null. Reads the configuration with this class's own `loadConfigs`.
    explicit BaseGameEvent(EventAsset* asset);
    ~BaseGameEvent() override;

    /// Reads "config.json" anew; null when it is missing, empty or no JSON.
    virtual void loadConfigs();
    /// Where this event's values are kept.
    virtual BaseEventStore* getStore() = 0;

    EventAsset* getAsset() const { return _asset; }
    int getId() const { return _asset->id; }

    // Seconds since the epoch.
    std::time_t getStartTime() const { return getTimeConfig("start"); }
    std::time_t getEndTime() const { return getTimeConfig("end"); }
    /// Negative once the end has passed.
    float getTimeLeft() const;
    std::time_t getTimeConfig(const std::string& key) const;
    /// Empty unless the configuration holds a text under the key.
    std::string getString(const std::string& key) const;

    int getFinishCount();
    void setFinishCount(int count);
    /// 0 until one is stored.
    State getState();
    void setState(State state);

protected:
    const Json& getConfig() const { return _config; }

private:
    const engine::RefPtr<EventAsset> _asset;
    Json _config;
};

}  // namespace qelvar
