// The events that the game may run, each with the address of its zip package. The packages themselves are
// files of the content folder.

#include "server/topics/Topics.h"

namespace server {
namespace {

/// {"activities": [{"id", "enable", "name", "resource"}]}
const std::string kActivitiesPath = "/activities.json";

Reply announceEvents(const Call& call) {
    const Json activities = call.backend.content.readJson(kActivitiesPath);
    if (activities.is_null()) return jsonReply({{"activities", Json::array()}});
    return jsonReply(activities);
}

}  // namespace

void addActivityPaths(Routes& routes) {
    routes.add("GET", "/api/activity", Token::Optional, announceEvents);
}

}  // namespace server
