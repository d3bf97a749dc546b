// How the players' scores are spread, so that the game can rank one; and each account's own score.

#include "server/topics/Topics.h"

namespace server {
namespace {

const std::string kScoreType = "total";
const std::string kScoreKey = "quantileScore";

/// What this server publishes of the "total" score: a mean and a count of players each, by rising means.
Json totalBuckets() {
    static const Json buckets = Json::parse(R"([
        {"mean": 50, "n": 120}, {"mean": 200, "n": 340}, {"mean": 600, "n": 510},
        {"mean": 1500, "n": 420}, {"mean": 4000, "n": 180}, {"mean": 12000, "n": 30}
    ])");
    return buckets;
}

Reply buckets(const Call& call) {
    require(call.request.parameter("type") == kScoreType, "no such score type");
    return jsonReply({{"result", {{"buckets", totalBuckets()}}}});
}

/// The last one holds.
Reply keepScore(const Call& call) {
    const Json body = call.object();
    require(body.value("type", Json()) == kScoreType, "no such score type");
    require(body.contains("score") && body["score"].is_number_integer(), "the score is no whole number");
    call.backend.accounts.setData(call.accountId, kScoreKey, body["score"]);
    return emptyReply();
}

}  // namespace

void addQuantilePaths(Routes& routes) {
    routes.add("GET", "/api/user/quantile", Token::Optional, buckets);
    routes.add("POST", "/api/user/quantile", Token::Required, keepScore);
}

}  // namespace server
