/*
 * Redeems bonus tokens with the server and remembers the used ones in a MessagePack file.
 * redeemToken refuses a token already in _consumed without asking the server; otherwise the reply
 * goes to onOffer, which passes the rewards to the callback. If the callback returns true,
 * consumeToken records the token, saves the file and tells the server.
 */
#include "framework/optional/bonus/BonusManager.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/online/NetworkUtils.h"
#include "framework/online/PathSegment.h"

namespace qelvar {
namespace {

const std::string kFileName = "zm_bns";
const std::string kTokensKey = "tokens";
constexpr int kValidStatus = 0;

std::string consumePath(const std::string& token) {
    return "bonus/consume/" + segmentEncoded(token);
}

/// What a refused token hears.
const Json& refusal() {
    // Static because callers get a reference, which must outlive the call.
    static const Json nothing = "";
    return nothing;
}

bool isObjectOrNull(const Json& value) {
    return value.is_object() || value.is_null();
}

}  // namespace

BonusManager& BonusManager::shared() {
    return engine::singleton<BonusManager>();
}

std::string BonusManager::getDataFile() {
    return engine::Files::shared().writablePath() + kFileName;
}

BonusManager::BonusManager() {
    loadConsumedTokens();
}

void BonusManager::loadConsumedTokens() {
    const Json file = parseMsgPackFile(getDataFile());
    const Json& tokens = member(file, kTokensKey);
    if (!tokens.is_array()) return;
    // An entry that is not text goes in as an empty string, since get would throw for it.
    for (const Json& token : tokens)
        _consumed.insert(token.is_string() ? token.get<std::string>() : std::string());
}

void BonusManager::saveConsumedTokens() const {
    // The whole set is written each time, so the file does not depend on what it held before.
    const Json file = {{kTokensKey, std::vector<std::string>(_consumed.begin(), _consumed.end())}};
    engine::Files::shared().write(getDataFile(), toMsgPack(file));
}

bool BonusManager::isTokenConsumed(const std::string& token) const {
    return _consumed.contains(token);
}

void BonusManager::redeemToken(const std::string& token, RedeemCallback callback) {
    // A token that cannot form a path segment ends here without the callback being called.
    if (!canBeSegment(token) || !callback) return;
    if (isTokenConsumed(token)) {
        callback(false, refusal());
        return;
    }
    NetworkUtils::GET(consumePath(token) + "/multiple",
                      [token, callback = std::move(callback)](bool ok, const std::string& text) {
                          // The manager lives as long as the engine, which delivers no reply after its end.
                          shared().onOffer(token, callback, ok, text);
                      });
}

void BonusManager::onOffer(const std::string& token, const RedeemCallback& callback, bool ok,
                           const std::string& text) {
    if (!ok) return;
    const Json reply = parseJson(text);
    // Arrays, numbers and text are not taken as an answer: the redeem ends without a callback and
    // the token stays unused.
    if (!isObjectOrNull(reply)) return;
    const Json payload = member(reply, "payload");
    if (!isObjectOrNull(payload)) return;

    const Json& status = member(payload, "status");
    // Another redeem of the same token may have been granted while this one waited for its answer.
    if (!status.is_number() || status != kValidStatus || isTokenConsumed(token)) {
        callback(false, refusal());
        return;
    }
    // The callback decides whether the token is used up. If it returns false, nothing is recorded
    // and the token can be redeemed again.
    if (callback(true, member(payload, "rewards"))) consumeToken(token);
}

void BonusManager::consumeToken(const std::string& token) {
    _consumed.insert(token);
    // Saved before the server is told. The POST has no callback, so its outcome does not change
    // the local record.
    saveConsumedTokens();
    if (canBeSegment(token)) NetworkUtils::POST(consumePath(token), std::string(), nullptr);
}

}  // namespace qelvar
