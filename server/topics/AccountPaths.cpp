// Registration, cloud sync, and what a device tells about itself.

#include "server/topics/Topics.h"

namespace server {
namespace {

constexpr int kGuest = 0;

Reply registerDevice(const Call& call) {
    require(call.request.json().is_object(), "the device is not described");
    const Session session = call.backend.accounts.create();
    return jsonReply({{"id", session.accountId}, {"token", session.token}, {"type", kGuest}});
}

Reply keep(const Call& call, const std::string& key, const Json& value) {
    call.backend.accounts.setData(call.accountId, key, value);
    return emptyReply();
}

Reply keepDevice(const Call& call) {
    return keep(call, "device", call.object());
}

/// The game sends no body for a referrer that is empty.
Reply keepInstallReferrer(const Call& call) {
    if (call.request.body.empty()) return emptyReply();
    const Json referrer = call.request.json();
    require(!referrer.is_null(), "the body is not JSON");
    return keep(call, "installReferrer", referrer);
}

void requireIntegers(const Json& record, std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) {
        require(record.contains(key) && record[key].is_number_integer(), key + " is no integer");
    }
}

Reply keepProgress(const Call& call) {
    Json progress = call.object();
    requireIntegers(progress, {"finishIdx", "coin", "hint"});
    require(progress["mainline"].is_array(), "mainline is no array");
    for (const Json& picture : progress["mainline"]) requireIntegers(picture, {"id", "lv", "fin"});
    return keep(call, "progress", progress);
}

/// Before the first upload the payload is empty: zeros would replace a new player's wallet.
Reply giveProgress(const Call& call) {
    const Json progress = call.backend.accounts.data(call.accountId, "progress");
    return payloadReply(progress.is_null() ? Json::object() : progress);
}

}  // namespace

void addAccountPaths(Routes& routes) {
    routes.add("POST", "/api/user/register", Token::Ignored, registerDevice);
    routes.add("POST", "/api/user/extInfo", Token::Required, keepDevice);
    routes.add("POST", "/api/user/installRef", Token::Optional, keepInstallReferrer);
    routes.add("GET", "/api/accountData/v2", Token::Required, giveProgress);
    routes.add("POST", "/api/accountData/v2", Token::Required, keepProgress);
}

}  // namespace server
