#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

namespace qelvar {

/// The base of one achievement reached in an event: a JSON object with the event's id and name and the time
/// it was reached, and whatever keys the game's own class adds. `BaseEventStore` keeps them.
///
/// A key that is missing or holds something else reads as 0, or as an empty name.
class BaseEventAchv : public engine::RefCounted {
public:
    static constexpr char EVENT_ID[] = "evt_id";
    static constexpr char EVENT_NAME[] = "evt_name";
    static constexpr char ACHV_TIME[] = "achv_time";

    explicit BaseEventAchv(Json data = Json::object());

    int getEventId() const;
    std::string getEventName() const;
    int64_t getAchvTime() const;
    Json toJson() const { return data; }

protected:
    Json data;
};

}  // namespace qelvar
