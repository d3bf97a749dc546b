/*
 * Runs a local server on a temporary folder and asks its quantile path over HTTP. Reading the
 * buckets needs no account, while sending a score needs the session token of the fixture's
 * account. The stored score is then read from the server object itself, not through a reply.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "desktop/host/TempFolder.h"
#include "server/LocalServer.h"

namespace {

using nlohmann::json;

struct QuantilePathsTest : testing::Test {
    httplib::Headers withToken() const { return {{"X-ZQB-SESSION-TOKEN", account.token}}; }

    // The order of these members matters: the server keeps its state in the folder, the account
    // comes from the server, and the client needs the server's origin. They are destroyed in
    // reverse, so the folder outlives the server.
    desktop::TempFolder folder;
    server::LocalServer server{{.stateFolder = folder.path()}};
    server::Session account = server.createAccount();
    httplib::Client client{server.origin()};
};

TEST_F(QuantilePathsTest, TheTotalScoreHasRisingBucketsForAnyone) {
    const auto reply = client.Get("/api/user/quantile?type=total");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    const json buckets = json::parse(reply->body)["result"]["buckets"];
    ASSERT_FALSE(buckets.empty());
    for (size_t i = 0; i < buckets.size(); ++i) {
        EXPECT_GT(buckets[i]["n"].get<int>(), 0);
        if (i > 0) {
            EXPECT_GT(buckets[i]["mean"].get<int>(), buckets[i - 1]["mean"].get<int>());
        }
    }
    EXPECT_EQ(client.Get("/api/user/quantile?type=weekly")->status, 400);
    EXPECT_EQ(client.Get("/api/user/quantile")->status, 400);
}

TEST_F(QuantilePathsTest, AnAccountKeepsItsLastWholeScore) {
    const auto send = [&](const json& body) {
        return client.Post("/api/user/quantile", withToken(), body.dump(), "application/json")->status;
    };
    EXPECT_EQ(send({{"score", 40}, {"type", "total"}}), 200);
    EXPECT_EQ(send({{"score", 75}, {"type", "total"}}), 200);
    // A fraction, a number in quotes, a missing score, an unknown type, and a body that is no
    // object.
    for (const json& wrong :
         {json{{"score", 1.5}, {"type", "total"}}, json{{"score", "9"}, {"type", "total"}},
          json{{"type", "total"}}, json{{"score", 9}, {"type", "weekly"}}, json::array()}) {
        EXPECT_EQ(send(wrong), 400) << wrong;
    }
    // Still 75, the later of the two accepted scores, so the refused bodies changed nothing.
    EXPECT_EQ(server.accountData(account.accountId, "quantileScore"), 75);
    // The body is a valid one, so it is the missing token that gives 403.
    EXPECT_EQ(
        client.Post("/api/user/quantile", json{{"score", 1}, {"type", "total"}}.dump(), "application/json")
            ->status,
        403);
}

}  // namespace
