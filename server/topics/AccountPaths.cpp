// Registration, binding to a provider, deletion, cloud sync, and what a device tells about itself.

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

/// The server takes the provider's word for the identity: it checks only that the proof is there. Only the
/// player's id is kept, never a token; a Google player sends none.
Reply bindTo(const Call& call, const std::string& provider, const std::string& idKey,
             std::initializer_list<std::string> proofKeys) {
    const Json body = call.object();
    for (const std::string& key : proofKeys) {
        require(body.contains(key) && body[key].is_string() && !body[key].get<std::string>().empty(),
                key + " is missing");
    }
    const Json id = body.contains(idKey) && body[idKey].is_string() ? body[idKey] : Json("");
    call.backend.accounts.setData(call.accountId, "identity", {{"provider", provider}, {"id", id}});
    return emptyReply();
}

Reply bindFacebook(const Call& call) {
    return bindTo(call, "facebook", "uid", {"uid", "accessToken"});
}

/// The device may have nothing to send, so nothing is required.
Reply bindApple(const Call& call) {
    return bindTo(call, "apple", "uid", {});
}

Reply bindGoogle(const Call& call) {
    return bindTo(call, "google", "", {"idToken"});
}

Reply removeAccount(const Call& call) {
    call.backend.accounts.remove(call.accountId);
    return emptyReply();
}

}  // namespace

void addAccountPaths(Routes& routes) {
    routes.add("POST", "/api/user/register", Token::Ignored, registerDevice);
    routes.add("POST", "/api/user/extInfo", Token::Required, keepDevice);
    routes.add("POST", "/api/user/bindFacebook", Token::Required, bindFacebook);
    routes.add("POST", "/api/user/bindApple", Token::Required, bindApple);
    routes.add("POST", "/api/user/bindGoogle", Token::Required, bindGoogle);
    routes.add("DELETE", "/api/user", Token::Required, removeAccount);
    routes.add("POST", "/api/user/installRef", Token::Optional, keepInstallReferrer);
    routes.add("GET", "/api/accountData/v2", Token::Required, giveProgress);
    routes.add("POST", "/api/accountData/v2", Token::Required, keepProgress);
}

}  // namespace server
