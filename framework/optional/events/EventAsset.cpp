/*
 * Converts an asset record to and from JSON, for the saved list and for the server's announcements
 * alike, and leaves the question of where its files lie to EventAssetManager.
 */
#include "framework/optional/events/EventAsset.h"

#include <nlohmann/json.hpp>

#include "framework/optional/events/EventAssetManager.h"

namespace qelvar {

std::string EventAsset::getPath(const std::string& sub) const {
    // The folder depends on the id alone: for id 7, "config.json" gives a path ending in
    // "event_cache/7/config.json".
    const std::string folder = EventAssetManager::shared().getUnzipStoragePath(*this);
    return sub.empty() ? folder : folder + '/' + sub;
}

void to_json(Json& json, const EventAsset& asset) {
    json = {{"id", asset.id}, {"name", asset.name}, {"resource", asset.resource}, {"st", asset.st}};
}

void from_json(const Json& json, EventAsset& asset) {
    opt_to(json, "id", asset.id);
    opt_to(json, "name", asset.name);
    opt_to(json, "resource", asset.resource);
    // Read as an integer with the present state as the default, so a record without "st" keeps it.
    asset.st = static_cast<EventAsset::State>(opt(json, "st", static_cast<int32_t>(asset.st)));
}

}  // namespace qelvar
