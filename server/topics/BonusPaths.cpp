// Bonus tokens, which links hand out. Each account may use each token once.

#include <algorithm>
#include <map>

#include "server/topics/Topics.h"

namespace server {
namespace {

const std::string kUsedTokens = "bonusTokens";

/// The tokens that this server knows, with what each is worth.
const std::map<std::string, Json>& knownTokens() {
    static const std::map<std::string, Json> tokens = {
        {"WELCOME100", Json::array({{{"type", "COIN"}, {"count", 100}}, {{"type", "HINT"}, {"count", 3}}})},
        {"HINTS5", Json::array({{{"type", "HINT"}, {"count", 5}}})},
        {"LEVEL12", Json::array({{{"type", "LEVEL"}, {"count", 12}}})},
        {"SPRING/26?", Json::array({{{"type", "COIN"}, {"count", 26}}})},
    };
    return tokens;
}

enum Status { kValid = 0, kUsed = 1, kUnknown = 2 };

const std::string kOfferSuffix = "/multiple";

Json usedTokens(const Call& call) {
    const Json used = call.backend.accounts.data(call.accountId, kUsedTokens);
    return used.is_array() ? used : Json::array();
}

bool isUsed(const Call& call, const std::string& token) {
    const Json used = usedTokens(call);
    return std::ranges::find(used, Json(token)) != used.end();
}

/// What the token would give this account; it stays unused until it is consumed. A token may hold an escaped
/// "/", so the token is what lies before the path's end.
Reply offer(const Call& call) {
    std::string_view token = call.arguments.at(0);
    if (!token.ends_with(kOfferSuffix)) throw Refusal{kNotFound, "no such path"};
    token.remove_suffix(kOfferSuffix.size());
    const auto known = knownTokens().find(std::string(token));
    if (known == knownTokens().end()) return payloadReply({{"status", kUnknown}});
    if (isUsed(call, known->first)) return payloadReply({{"status", kUsed}});
    return payloadReply({{"status", kValid}, {"rewards", known->second}});
}

Reply consume(const Call& call) {
    const std::string& token = call.arguments.at(0);
    require(knownTokens().contains(token), "no such token");
    if (!isUsed(call, token)) {
        Json used = usedTokens(call);
        used.push_back(token);
        call.backend.accounts.setData(call.accountId, kUsedTokens, used);
    }
    return emptyReply();
}

}  // namespace

void addBonusPaths(Routes& routes) {
    routes.add("GET", "/api/bonus/consume/**", Token::Required, offer);
    routes.add("POST", "/api/bonus/consume/**", Token::Required, consume);
}

}  // namespace server
