/*
 * Follows a bonus token through BonusManager against a test server: the offer is requested, the
 * callback hears the rewards, and its answer decides whether the token is consumed. A granted
 * token is written to a local MessagePack file and posted to the server, while one that was not
 * granted leaves no trace and can be tried again. Requests and callbacks advance as frames are
 * run, so a test redeems, runs frames and then looks at what was heard, sent and saved. Restarting
 * the engine makes the manager read its file afresh.
 */
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "framework/optional/bonus/BonusManager.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace qelvar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

struct BonusManagerTest : tests::OnlineTest {
    // The account is made in the initialiser list, before the restart, so the engine under test
    // starts with it in place.
    BonusManagerTest() : account(giveAccount()) { restartEngine(); }

    BonusManager& manager() { return BonusManager::shared(); }

    /// A redeem whose callback notes what it heard and answers `grant`.
    void redeem(const std::string& token, bool grant = true) {
        // The callback can run frames after redeem has returned, so grant is captured by value and
        // the notes go to a member of the fixture.
        manager().redeemToken(token, [this, grant](bool ok, const Json& rewards) {
            heard.emplace_back(ok, rewards);
            return grant;
        });
    }

    std::vector<server::Request> offersAsked() { return server.requests("/api/bonus/consume/*/multiple"); }
    std::vector<server::Request> consumesSent() {
        std::vector<server::Request> posts;
        // The path pattern says nothing about the method, so other requests to these paths are
        // dropped here.
        for (const server::Request& request : server.requests("/api/bonus/consume/*")) {
            if (request.method == "POST") posts.push_back(request);
        }
        return posts;
    }

    Json savedFile() { return parseMsgPackFile(BonusManager::getDataFile()); }
    void writeFile(const Json& content) {
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // old file.
        ASSERT_TRUE(engine::Files::shared().write(BonusManager::getDataFile(), toMsgPack(content)));
    }

    const server::Session account;
    std::vector<std::pair<bool, Json>> heard;
    const Json welcome = Json::parse(R"([{"type": "COIN", "count": 100}, {"type": "HINT", "count": 3}])");
};

TEST_F(BonusManagerTest, AGrantedTokenIsConsumedHereAndOnTheServer) {
    redeem("WELCOME100");
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre(Pair(true, welcome)));
    EXPECT_TRUE(manager().isTokenConsumed("WELCOME100"));
    EXPECT_EQ(savedFile(), Json({{"tokens", {"WELCOME100"}}}));
    ASSERT_THAT(consumesSent(), SizeIs(1));
    EXPECT_EQ(consumesSent()[0].body, "");
    EXPECT_EQ(server.accountData(account.accountId, "bonusTokens"), Json({"WELCOME100"}));

    // Refused at once from now on, also in a later run.
    heard.clear();
    restartEngine();
    redeem("WELCOME100");
    // Heard before any frame has run: the refusal comes from the local record, within the call
    // itself. The record is a file, so it holds after the restart too.
    EXPECT_THAT(heard, ElementsAre(Pair(false, Json(""))));
    runFrames(2);
    // Still the one request from the first redeem, so a token known to be consumed does not reach
    // the server again.
    EXPECT_THAT(offersAsked(), SizeIs(1));
}

TEST_F(BonusManagerTest, ATokenThatWasNotGrantedMayBeRedeemedAgain) {
    redeem("HINTS5", false);
    runFrames(2);
    EXPECT_FALSE(manager().isTokenConsumed("HINTS5"));
    // The callback's false stops both halves of consuming: nothing is posted and no file is
    // created.
    EXPECT_THAT(consumesSent(), IsEmpty());
    EXPECT_FALSE(engine::Files::shared().exists(BonusManager::getDataFile()));

    redeem("HINTS5");
    runFrames(2);
    // The notes were not cleared in between, so the first entry is the declined offer and the
    // second is the repeat, with the same rewards.
    EXPECT_THAT(heard, ElementsAre(Pair(true, Json::parse(R"([{"type": "HINT", "count": 5}])")),
                                   Pair(true, Json::parse(R"([{"type": "HINT", "count": 5}])"))));
    EXPECT_TRUE(manager().isTokenConsumed("HINTS5"));
}

TEST_F(BonusManagerTest, TwoRedeemsUnderWayGrantOnce) {
    server.addFault("/api/bonus/consume/*/multiple", {.held = true});
    redeem("WELCOME100");
    redeem("WELCOME100");
    runFrames(2);
    // Both offers are on their way before either is answered, so neither redeem could have been
    // refused at its start.
    EXPECT_EQ(server.heldRequestCount(), 2);
    server.release();
    runFrames(2);
    // The token is checked again when an offer arrives. The first answer grants and consumes it,
    // so the second is turned into a refusal although the server offered the rewards twice.
    EXPECT_THAT(heard, ElementsAre(Pair(true, welcome), Pair(false, Json(""))));
    EXPECT_THAT(consumesSent(), SizeIs(1));
}

TEST_F(BonusManagerTest, OnlyStatusZeroOffersTheRewardsAndOnlyAnObjectIsAnswered) {
    // An empty heard list means that the callback is never called. The status is compared as a
    // number, so 0.0 passes while the text "0" and a missing status are refused. An offer without
    // rewards is still an offer and passes null. A null body is refused, but an array, a bare
    // number or a payload that is no object gets no answer.
    const struct {
        const char* body;
        std::vector<std::pair<bool, Json>> heard;
    } cases[] = {
        {R"({"payload": {"status": 2}})", {{false, ""}}},
        {R"({"payload": {"status": 1, "rewards": [1]}})", {{false, ""}}},
        {R"({"payload": {"status": "0", "rewards": [1]}})", {{false, ""}}},
        {R"({"payload": {"rewards": [1]}})", {{false, ""}}},
        {R"({})", {{false, ""}}},
        {R"(null)", {{false, ""}}},
        {R"({"payload": {"status": 0.0, "rewards": {"gems": 4}}})", {{true, {{"gems", 4}}}}},
        {R"({"payload": {"status": 0}})", {{true, nullptr}}},
        {R"([{"payload": {"status": 0}}])", {}},
        {R"({"payload": [0]})", {}},
        {R"({"payload": "status"})", {}},
        {R"(42)", {}},
    };
    int round = 0;
    for (const auto& [body, expected] : cases) {
        // A token of its own for each round keeps a fault or a result of one case out of the next.
        const std::string token = "T" + std::to_string(round++);
        server.addFault("/api/bonus/consume/" + token + "/multiple", {.body = body});
        heard.clear();
        // Declining the offers keeps the successful cases from posting, which the check for no
        // consumes at the end relies on.
        redeem(token, false);
        runFrames(2);
        EXPECT_EQ(heard, expected) << body;
    }
    // The body would be a valid offer, so what is tested is that the HTTP status outranks it.
    server.addFault("/api/bonus/consume/DOWN/multiple",
                    {.status = 503, .body = R"({"payload": {"status": 0}})"});
    heard.clear();
    redeem("DOWN");
    server.addFault("/api/bonus/consume/NOTJSON/multiple", {.body = "not json"});
    redeem("NOTJSON");
    runFrames(2);
    // Two tokens were redeemed but one refusal is heard: text that is not JSON is logged as an
    // error and does not reach the callback.
    EXPECT_THAT(heard, ElementsAre(Pair(false, Json(""))));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Invalid json")));
    EXPECT_THAT(consumesSent(), IsEmpty());
}

TEST_F(BonusManagerTest, ATokenGoesAsOnePathSegment) {
    redeem("SPRING/26?");
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre(Pair(true, Json::parse(R"([{"type": "COIN", "count": 26}])"))));
    ASSERT_THAT(offersAsked(), SizeIs(1));
    // Unescaped, the slash would begin another path segment and the question mark a query. They
    // become %2F and %3F, and the server ends up with the token as it was typed.
    EXPECT_EQ(offersAsked()[0].target, "/api/bonus/consume/SPRING%2F26%3F/multiple");
    ASSERT_THAT(consumesSent(), SizeIs(1));
    EXPECT_EQ(consumesSent()[0].target, "/api/bonus/consume/SPRING%2F26%3F");
    EXPECT_EQ(server.accountData(account.accountId, "bonusTokens"), Json({"SPRING/26?"}));

    // What cannot be one segment is not sent at all.
    heard.clear();
    for (const char* token : {"", ".", ".."}) redeem(token);
    // A redeem without a callback is dropped as well: this token is a valid one, yet no second
    // offer is requested.
    manager().redeemToken("HINTS5", {});
    runFrames(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(offersAsked(), SizeIs(1));
}

TEST_F(BonusManagerTest, TheFileKeepsTheTokensInOrder) {
    writeFile({{"tokens", {"b", "a"}}});
    restartEngine();
    EXPECT_TRUE(manager().isTokenConsumed("a"));
    EXPECT_TRUE(manager().isTokenConsumed("b"));
    manager().consumeToken("HINTS5");
    // The tokens come back sorted by byte value, not in the order b, a of the file, and capitals
    // sort before small letters. Consuming directly also saves at once, without a redeem.
    EXPECT_EQ(savedFile(), Json({{"tokens", {"HINTS5", "a", "b"}}}));

    writeFile({{"tokens", {"a", 5}}});
    restartEngine();
    EXPECT_TRUE(manager().isTokenConsumed("a"));
    EXPECT_TRUE(manager().isTokenConsumed(""));

    // Tokens that are no array, a top level that is no object and a null each read as no tokens at
    // all, so the manager still starts.
    for (const Json& unusable : {Json({{"tokens", "a"}}), Json::array({"a"}), Json(nullptr)}) {
        writeFile(unusable);
        restartEngine();
        EXPECT_FALSE(manager().isTokenConsumed("a")) << unusable;
    }
    // Written as raw bytes because writeFile would encode it properly. MessagePack never assigns
    // 0xC1, so the file cannot be parsed.
    const std::string damaged = "\xc1";
    ASSERT_TRUE(engine::Files::shared().write(BonusManager::getDataFile(), engine::asBytes(damaged)));
    restartEngine();
    EXPECT_FALSE(manager().isTokenConsumed("a"));
}

}  // namespace
