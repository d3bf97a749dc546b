/*
 * Answers each getter from the JSON object at the time of the call, with a default where the key
 * gives nothing usable.
 */
#include "framework/optional/events/BaseEventAchv.h"

namespace qelvar {

BaseEventAchv::BaseEventAchv(Json data) : data(std::move(data)) {}

int BaseEventAchv::getEventId() const {
    return opt(data, EVENT_ID, 0);
}

std::string BaseEventAchv::getEventName() const {
    return opt(data, EVENT_NAME, "");
}

int64_t BaseEventAchv::getAchvTime() const {
    return opt<int64_t>(data, ACHV_TIME, 0);
}

}  // namespace qelvar
