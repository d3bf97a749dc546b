/*
 * Takes a bonus token from a link to its reward. A token already in the local set is answered at
 * once; any other is sent to the server, and `onReply` checks the answer, applies it and marks the
 * token as used. The whole reply is read before any reward is given, and a failed or malformed one
 * returns without using up the token, so it can be tried again. The set is loaded in the
 * constructor and written out in full each time a token is consumed.
 */
#include "Classes/home/BonusHandler.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <vector>

#include "Classes/home/BonusDialog.h"
#include "Classes/home/HomeScene.h"
#include "Classes/model/player/UserData.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/nodes/Factories.h"
#include "framework/online/NetworkUtils.h"
#include "framework/online/PathSegment.h"
#include "framework/util/Json.h"

using namespace engine;

namespace {

const std::string kFileName = "redeem";
const std::string kTokensKey = "tokens";
constexpr int kValidStatus = 0;

// Both requests build on this path: the query adds a further segment, the consume call uses it as
// it is. Encoding keeps a slash inside a token from splitting it into two segments.
std::string consumePath(const std::string& token) {
    return "bonus/consume/" + qelvar::segmentEncoded(token);
}

struct Reward {
    std::string type;
    int count = 0;
};

/// The rewards of a reply, or none when a value has the wrong kind: then nothing may change.
std::optional<std::vector<Reward>> readRewards(const Json& rewards) {
    std::vector<Reward> out;
    for (const Json& element : rewards) {
        // One bad element voids the whole list, so a reply is never applied in part.
        if (!element.is_object()) return std::nullopt;
        const auto type = element.find("type");
        // A number that no int holds, such as 1e300, is of the wrong kind too.
        const std::optional<int> count =
            element.contains("count") ? qelvar::valueOf<int>(element["count"]) : std::optional<int>(0);
        if (!count) return std::nullopt;
        // A missing type becomes an empty string and a missing count 0. `onReply` passes over such
        // an entry without rejecting the others.
        out.push_back(
            {type != element.end() && type->is_string() ? type->get<std::string>() : std::string(), *count});
    }
    return out;
}

void raiseProgressTo(int index) {
    UserData& user = UserData::shared();
    // Progress only goes up: a reward of level 12 changes nothing for a player at 20.
    if (user.getPuzzleIndex() >= index) return;
    user.setPuzzleIndex(index);
    if (auto* home = dynamic_cast<HomeScene*>(Director::shared().activeScene())) home->onAccountChanged();
}

}  // namespace

BonusHandler& BonusHandler::shared() {
    return singleton<BonusHandler>();
}

BonusHandler::BonusHandler() {
    _consumed.max_load_factor(1.0f);
    loadConsumedTokens();
}

void BonusHandler::redeemToken(const std::string& token) {
    if (!qelvar::canBeSegment(token)) return;
    if (_consumed.contains(token)) {
        qelvar::show<BonusDialog>();
        return;
    }
    qelvar::NetworkUtils::GET(consumePath(token) + "/multiple", [token](bool ok, const std::string& text) {
        // The handler outlives any scene, so a late reply finds it still there.
        BonusHandler::shared().onReply(token, ok, text);
    });
}

void BonusHandler::onReply(const std::string& token, bool ok, const std::string& text) {
    if (!ok) return;
    Json reply = qelvar::parseJson(text);
    // A null reply is treated as an empty object. That has no status, so it ends in the
    // claimed-before dialog.
    if (reply.is_null()) reply = Json::object();
    if (!reply.is_object()) return;

    const auto payload = reply.find("payload");
    if (payload != reply.end() && !payload->is_object()) return;
    const Json* status =
        payload != reply.end() && payload->contains("status") ? &(*payload)["status"] : nullptr;
    // A status of the wrong kind is ignored in silence, while a missing one, or a number other
    // than the valid one, means that the token is spent.
    if (status && !status->is_number()) return;
    if (!status || *status != kValidStatus) {
        qelvar::show<BonusDialog>();
        return;
    }

    // The status was found inside the payload, so the iterator is not `end()` here.
    const auto rewards = payload->find("rewards");
    if (rewards == payload->end() || !rewards->is_array() || rewards->empty()) return;
    const std::optional<std::vector<Reward>> read = readRewards(*rewards);
    if (!read) return;

    BonusDialog::Rewards offered;
    for (const Reward& reward : *read) {
        if (reward.count <= 0) continue;
        // When a kind comes twice the later count replaces the earlier: 50 coins and then 20 offer
        // 20.
        if (reward.type == "COIN") offered[BonusDialog::Type::Coin] = reward.count;
        if (reward.type == "HINT") offered[BonusDialog::Type::Hint] = reward.count;
        if (reward.type == "LEVEL") raiseProgressTo(reward.count);
    }
    // A reply with only a level has nothing to claim and opens no dialog, but its token is used up
    // all the same.
    if (!offered.empty()) qelvar::show<BonusDialog>(offered);
    consumeToken(token);
}

void BonusHandler::consumeToken(const std::string& token) {
    _consumed.insert(token);
    saveConsumedTokens();
    // The token is already in memory and handed to the file by now, and no callback waits for this
    // request, so its outcome changes nothing here.
    qelvar::NetworkUtils::POST(consumePath(token), std::string(), nullptr);
}

bool BonusHandler::isTokenConsumed(const std::string& token) const {
    return _consumed.contains(token);
}

std::string BonusHandler::getDataFile() {
    return Files::shared().writablePath() + kFileName;
}

void BonusHandler::loadConsumedTokens() {
    const Json file = qelvar::parseMsgPackFile(getDataFile());
    if (!file.is_object()) return;
    const auto tokens = file.find(kTokensKey);
    if (tokens == file.end() || !tokens->is_array()) return;
    // An entry that is not a string is kept as an empty one. `redeemToken` turns an empty token
    // away before it looks in the set, so the entry blocks nothing.
    for (const Json& token : *tokens)
        _consumed.insert(token.is_string() ? token.get<std::string>() : std::string());
}

void BonusHandler::saveConsumedTokens() const {
    // The inner braces make a key and its value, so the file holds an object with one array. The
    // array's order is that of the hash set and carries no meaning.
    const Json file = {{kTokensKey, Json(std::vector<std::string>(_consumed.begin(), _consumed.end()))}};
    Files::shared().write(getDataFile(), qelvar::toMsgPack(file));
}
