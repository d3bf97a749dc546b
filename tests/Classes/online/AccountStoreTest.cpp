/*
 * Checks how a device gets an account, keeps, loses and leaves it, and how progress travels
 * between the player's data and the cloud. Requests go to a test server that can fail, hold or
 * alter its answers, and `runFrames` lets answers arrive and callbacks run. Checks made before
 * `runFrames` therefore show what happens at once, and those after it show the effect of the
 * answer. Callback results collect in `results`, and the tokens seen at account changes in
 * `tokensAtChanges`.
 */
#include <nlohmann/json.hpp>

#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/DeleteAccountHelper.h"
#include "engine/io/Files.h"
#include "framework/online/NetworkUtils.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kRegister[] = "/api/user/register";
constexpr char kProgress[] = "/api/accountData/v2";
// These match the numbers of AccountType, to which the tests cast them; 0 is a guest.
constexpr int kFacebook = 1;
constexpr int kApple = 2;
constexpr int kGoogle = 3;

AccountStore& account() {
    return AccountStore::shared();
}

UserData& player() {
    return UserData::shared();
}

struct AccountTest : tests::OnlineTest, AccountListener {
    // Notes the token as it is during the call, which shows whether the old one is already gone.
    // It runs only in a test that adds the fixture as a listener.
    void onAccountChanged() override { tokensAtChanges.push_back(account().getToken()); }

    AccountStore::Callback noteResult() {
        return [this](bool ok) { results.push_back(ok); };
    }

    /// Index 7, 70 coins, 4 hints, and picture 1 finished twice.
    void giveProgress() {
        // Needed because the calls below merge: without it a higher index or more finishes from an
        // earlier case would remain.
        player().clearData();
        player().updatePuzzleIndex(7);
        player().setCoin(70);
        player().setHint(4);
        player().updatePuzzleStatus({{.id = 1, .lv = 0, .fin = 2}});
    }

    std::vector<int> indexCoinsAndHints() {
        return {player().getPuzzleIndex(), player().getCoin(), player().getHint()};
    }

    std::vector<bool> results;
    std::vector<std::string> tokensAtChanges;
};

TEST_F(AccountTest, ADeviceRegistersOnceForAllWhoAskAndKeepsItsAccount) {
    java.fixAnswer("getModel", "Model 7");
    std::vector<int> order;
    // All three ask before any answer can arrive, so they have to share one request and be called
    // back in the order they asked.
    for (const int caller : {1, 2, 3}) {
        account().signInAnonymously([&, caller](bool ok) { order.push_back(ok ? caller : 0); });
    }
    runFrames();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    const std::string token = account().getToken();
    const int64_t id = account().getAccountId();
    ASSERT_NE(token, "");
    EXPECT_NE(id, 0);
    EXPECT_TRUE(account().isGuest());

    restartEngine();
    account().signInAnonymously(noteResult());
    // Checked before any frame runs: with a stored token the answer comes at once. The request
    // count below confirms that the restart caused no second registration.
    EXPECT_THAT(results, ElementsAre(true));
    runFrames();
    EXPECT_EQ(account().getToken(), token);
    EXPECT_EQ(account().getAccountId(), id);
    ASSERT_EQ(server.requests(kRegister).size(), 1u);
    EXPECT_EQ(server.requests(kRegister)[0].json()["model"], "Model 7");
    EXPECT_THAT(log.text(), Not(HasSubstr(token)));
}

TEST_F(AccountTest, TheAccountFileKeepsItsFormatAndADamagedOneIsReplaced) {
    Files::shared().write(config.writableFolder + "guid", asBytes("\x86\xa5token"));
    // The reply mixes a fractional id, a name of the wrong type and an extra key, none of which
    // may keep the usable token from being stored.
    server.addFault(kRegister, {.body = R"({"id": 300.9, "token": "t", "name": 5, "type": 3, "more": 1})"});
    account().signInAnonymously();
    runFrames();
    EXPECT_THAT(log.takeErrors(), ElementsAre("failed to parse account file"));

    using namespace std::string_literals;
    // The literal is split because the a of avatar would otherwise be read as another digit of the
    // hex escape. The s suffix keeps the text beyond the \x00, where a plain C string would end.
    EXPECT_EQ(Files::shared().readText(config.writableFolder + "guid"),
              "\x86\xa6"
              "avatar\xa0\xa2id\xcd\x01\x2c\xa4name\xa0\xa5token\xa1t\xa2ts\x00\xa4type\x03"s);
}

TEST_F(AccountTest, ARegistrationWithoutAUsableTokenFailsAndCanBeRepeatedFromItsCallback) {
    // In turn: a refusal that carries a token, a reply cut short, a list, no token, a token that
    // is a number, and one with a line break in it.
    const server::Fault faults[] = {
        {.status = 403, .body = R"({"token": "secret"})"},
        {.body = R"({"token": "secret", "id)"},
        {.body = R"(["secret"])"},
        {.body = R"({"id": 5})"},
        {.body = R"({"token": 5})"},
        {.body = R"({"token": "secret\r\nX: y"})"},
    };
    for (const server::Fault& fault : faults) {
        server.addFault(kRegister, fault);
        account().signInAnonymously(noteResult());
        runFrames(2);
    }
    EXPECT_EQ(results, std::vector(std::size(faults), false));
    // One request per attempt means that a failure is not retried by itself.
    EXPECT_EQ(server.requests(kRegister).size(), std::size(faults));
    EXPECT_FALSE(Files::shared().exists(getAccountFile()));
    EXPECT_THAT(log.text(), Not(HasSubstr("secret")));

    results.clear();
    server.clearFaults();
    server.addFault(kRegister, {.status = 500, .times = 1});
    // The fault lasts for one request, so the second attempt can succeed. That needs the first to
    // be finished before its callback runs, or the new call would join an attempt that is already
    // over.
    account().signInAnonymously([&](bool) { account().signInAnonymously(noteResult()); });
    runFrames(2);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AccountTest, ARejectedTokenIsReplacedOnceAndTheProgressStays) {
    const server::Session old = giveAccount(kGoogle);
    giveProgress();
    account().addListener(this);
    server.removeAccount(old.accountId);
    server.addFault("/api/user/extInfo", {.held = true});
    // Sent while the old token is still in use and held by the server, so its refusal arrives
    // after the new account exists.
    NetworkUtils::POST("user/extInfo", Json{{"language", "en"}}, {});

    account().syncToServer([&](bool ok) {
        // The token has to be cleared before the callback runs, so a caller that signs in again
        // from there does not reuse the rejected one.
        EXPECT_EQ(account().getToken(), "") << "signed out before the caller hears";
        results.push_back(ok);
    });
    runFrames(2);
    EXPECT_THAT(results, ElementsAre(false));
    const std::string token = account().getToken();
    EXPECT_NE(token, "");
    EXPECT_NE(token, old.token);
    EXPECT_TRUE(account().isGuest());

    ASSERT_EQ(server.heldRequestCount(), 1);
    server.release();
    runFrames(2);
    EXPECT_EQ(account().getToken(), token) << "a late refusal is about the old token";
    // One entry for the whole test: the loss of the old token is told, and the late refusal adds
    // no second change.
    EXPECT_THAT(tokensAtChanges, ElementsAre(""));
    EXPECT_THAT(indexCoinsAndHints(), ElementsAre(7, 70, 4));
}

TEST_F(AccountTest, SigningOutTellsTheProviderAndEmptiesTheFileAtOnce) {
    for (const int type : {kFacebook, kApple, kGoogle}) {
        giveAccount(type);
        restartEngine();
        account().signOut();
        // Read without waiting or running a frame, so the emptied file must already be written
        // when `signOut` returns.
        EXPECT_EQ(parseMsgPackFile(getAccountFile()), Json(AccountInfo()));
        EXPECT_EQ(javaCalls("signOutFacebook").size(), 1u);
        // Google is told only for a Google account, while the Facebook call is made for all three
        // types.
        EXPECT_EQ(javaCalls("signOutGoogle").size(), type == kGoogle ? 1u : 0u);
    }
}

TEST_F(AccountTest, EventsNameTheProviderOfABoundAccountAndNoneForAGuest) {
    const std::pair<int, Json> cases[] = {
        {0, nullptr},
        {kFacebook, {{"way", "fb"}}},
        {kApple, {{"way", "apple"}}},
        {kGoogle, {{"way", "google"}}},
    };
    for (const auto& [type, params] : cases) {
        EXPECT_EQ(AccountStore::getEventParams(static_cast<AccountType>(type)), params) << type;
        giveAccount(type);
        restartEngine();
        EXPECT_EQ(account().getSignedInAccountEventParams(), params) << type;
    }
    // A number that is no known provider gives null, like a guest.
    EXPECT_EQ(AccountStore::getEventParams(static_cast<AccountType>(4)), nullptr);
    account().signOut();
    EXPECT_EQ(account().getSignedInAccountEventParams(), nullptr);
}

TEST_F(AccountTest, AGuestNeitherSyncsNorLosesProgress) {
    giveAccount();
    giveProgress();
    account().syncFromServer(noteResult());
    account().syncToServer(noteResult());
    account().signOutByUser();
    // Both calls fail before a frame has run, and the server sees no request from them.
    EXPECT_THAT(results, ElementsAre(false, false));
    runFrames();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(indexCoinsAndHints(), ElementsAre(7, 70, 4));
}

TEST_F(AccountTest, ProgressSyncsBothWays) {
    const int64_t id = giveAccount(kFacebook).accountId;
    giveProgress();
    // The cloud is ahead with index 9 against 7, so its coins and hints replace the local ones.
    // Pictures are merged by the larger value instead: picture 1 gets level max(0, 1) = 1 and
    // finishes max(2, 1) = 2. The merged result is then uploaded.
    server.setAccountData(id, "progress", R"({"finishIdx": 9, "coin": 90, "hint": 1, "mainline": [
        {"id": 1, "lv": 1, "fin": 1}, {"id": 2, "lv": 0, "fin": 1}]})"_json);
    account().syncFromServer(noteResult());
    runFrames(2);
    EXPECT_THAT(indexCoinsAndHints(), ElementsAre(9, 90, 1));
    EXPECT_EQ(server.accountData(id, "progress"), R"({"finishIdx": 9, "coin": 90, "hint": 1, "mainline": [
        {"id": 1, "lv": 1, "fin": 2}, {"id": 2, "lv": 0, "fin": 1}]})"_json);

    // In this direction the local wallet wins, even though 15 is less than the cloud's 90.
    player().setCoin(15);
    account().syncToServer(noteResult());
    runFrames();
    EXPECT_EQ(server.accountData(id, "progress")["coin"], 15);
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(AccountTest, TheCloudsWalletCountsOnlyWhereItIsReadableAndNotBehind) {
    struct Case {
        std::string payload;
        std::vector<int> indexCoinsAndHints;
        size_t pictures;
        size_t errors;
        int localIndex = 7;
    };
    // An index of 5 is behind the local 7, so only the pictures are merged. An equal 7 is not
    // behind, and its missing coins count as 0. An unreadable amount keeps the local one and logs
    // an error. The text "8" is tried against a local 0: read as 0 it would pass as equal and
    // bring in the coin of 1. Without an index nothing is taken, not even the pictures.
    const Case cases[] = {
        {R"({"finishIdx": 5, "coin": 1, "hint": 1, "mainline": [{"id": 2, "fin": 1}]})", {7, 70, 4}, 2, 0},
        {R"({"finishIdx": 7, "hint": 9, "mainline": "none"})", {7, 0, 9}, 1, 0},
        {R"({"finishIdx": 8, "coin": "many", "hint": 1e99})", {8, 70, 4}, 1, 2},
        {R"({"finishIdx": "8", "coin": 1, "mainline": [{"id": 2, "fin": 1}, 3]})", {0, 70, 4}, 2, 1, 0},
        {R"({"coin": 1, "mainline": [{"id": 2, "fin": 1}]})", {7, 70, 4}, 1, 0},
        {"[7]", {7, 70, 4}, 1, 0},
    };
    giveAccount(kFacebook);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.payload);
        giveProgress();
        player().setPuzzleIndex(expected.localIndex);
        server.clearRequests();
        // Applies to one request, so it answers the fetch and lets the upload that follows reach
        // the server.
        server.addFault(kProgress, {.body = R"({"payload": )" + expected.payload + "}", .times = 1});
        account().syncFromServer();
        runFrames(2);
        EXPECT_EQ(indexCoinsAndHints(), expected.indexCoinsAndHints);
        EXPECT_EQ(player().getAllPuzzleStatus().size(), expected.pictures);
        EXPECT_EQ(log.takeErrors().size(), expected.errors);
        EXPECT_EQ(server.requests(kProgress).size(), 2u) << "the result is sent back";
    }
}

TEST_F(AccountTest, AFailedOrGarbledFetchLeavesTheCloudsCopyAloneAndLogsNoToken) {
    const auto [id, token] = giveAccount(kFacebook);
    const Json cloud = R"({"finishIdx": 9, "coin": 90, "hint": 1, "mainline": []})"_json;
    server.setAccountData(id, "progress", cloud);

    // The three failures are a server error, a body that is not JSON, and valid JSON that is not
    // an object. The token stands twice in the second body to show that both occurrences are
    // masked in the log.
    for (server::Fault fault :
         {server::Fault{.status = 500}, {.body = "<p>" + token + token + "</p>"}, {.body = R"("busy")"}}) {
        fault.times = 1;
        server.addFault(kProgress, fault);
        account().syncFromServer(noteResult());
        runFrames(2);
    }
    EXPECT_THAT(results, ElementsAre(false, false, false));
    // Each fault covers one request, so an upload after a failed fetch would have reached the
    // server and changed this copy.
    EXPECT_EQ(server.accountData(id, "progress"), cloud);
    EXPECT_THAT(log.takeErrors(), ElementsAre("Invalid json: <p>******</p>"));
}

TEST_F(AccountTest, APlayerWhoSignsOutTakesTheProgressAlongEvenDuringASync) {
    const int64_t id = giveAccount(kFacebook).accountId;
    const Json cloud = R"({"finishIdx": 9, "coin": 90, "hint": 1, "mainline": []})"_json;
    server.setAccountData(id, "progress", cloud);
    giveProgress();
    Settings::set(Settings::kMusicOn, false);

    account().syncFromServer(noteResult());
    // The fetch is still under way here. Its answer must neither fill the emptied progress with
    // the cloud's 9, 90 and 1, nor lead to an upload of the empty progress.
    account().signOutByUser();
    runFrames(2);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(indexCoinsAndHints(), ElementsAre(0, 0, 3));
    // The default passed is true, so false proves that the stored setting outlived the sign-out.
    EXPECT_FALSE(Settings::getBool(Settings::kMusicOn, true));
    EXPECT_EQ(server.accountData(id, "progress"), cloud);
}

TEST_F(AccountTest, DeletingTheAccountErasesTheSettingsToo) {
    giveProgress();
    Settings::set(Settings::kMusicOn, false);
    DeleteAccountHelper::deleteAccountData();
    EXPECT_THAT(indexCoinsAndHints(), ElementsAre(0, 0, 3));
    // Here the default comes back, which shows that the stored false is gone.
    EXPECT_TRUE(Settings::getBool(Settings::kMusicOn, true));
}

}  // namespace
