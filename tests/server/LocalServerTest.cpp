/*
 * Exercises LocalServer from two sides: Client sends raw HTTP requests whose targets stay
 * untouched, and fetch and download go through the engine's HttpClient, whose replies arrive only
 * as frames run. Most tests use the server inherited from OnlineTest and publish files into its
 * content folder first. Those that restart, stop or damage a server make one of their own on a
 * separate state folder, so that the shared one is not disturbed. Accounts, progress, patches,
 * events, bonuses and faults are checked mostly by comparing whole replies.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>

#include "engine/io/Digest.h"
#include "engine/net/HttpClient.h"
#include "server/Disk.h"
#include "server/LocalServer.h"
#include "server/PatchWriter.h"
#include "tests/support/OnlineTest.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace server;
using namespace testing;

const std::string kSync = "/api/accountData/v2";
const std::string kCatalogue = "/api/puzzles/default?start=1&length=1000";
// A complete, valid progress. Tests store it and later compare the payload with it, so it has to
// keep passing the server's checks on types and fields.
const std::string kProgress = R"({"finishIdx":3,"coin":70,"hint":2,"mainline":[{"id":1,"lv":0,"fin":2}]})";

/// Talks to a server with no engine between, and sends a target exactly as it is given.
struct Client {
    std::string origin;
    std::string token;

    httplib::Response send(const std::string& method, const std::string& target,
                           const std::string& body) const {
        httplib::Client client(origin);
        // Without this httplib would encode the target again, and paths such as "%2e%2e%2f" or
        // "%00" would not reach the server as written.
        client.set_url_encode(false);
        // Compression is asked for on every request. httplib unpacks the body, so tests compare
        // plain text, and the Content-Encoding header still tells how it travelled.
        httplib::Headers headers{{"Accept-Encoding", "gzip"}};
        if (!token.empty()) headers.emplace("X-ZQB-SESSION-TOKEN", token);
        // Whatever is neither GET nor DELETE goes out as a POST, and only a POST carries the body.
        const auto result = method == "GET"      ? client.Get(target, headers)
                            : method == "DELETE" ? client.Delete(target, headers)
                                                 : client.Post(target, headers, body, "application/json");
        // A connection that fails or is cut gives an empty Response, whose status is never 200, so
        // callers need no null check.
        return result ? *result : httplib::Response();
    }
    httplib::Response get(const std::string& target) const { return send("GET", target, ""); }
    httplib::Response post(const std::string& target, const std::string& body) const {
        return send("POST", target, body);
    }
    Json json(const std::string& target) const { return Json::parse(get(target).body); }
};

class LocalServerTest : public OnlineTest {
protected:
    /// Through the engine. The result is there once a frame has brought it.
    std::shared_ptr<std::optional<HttpResponse>> fetch(const std::string& url) {
        // The callback runs in a later frame, after this method has returned. It holds its own
        // share of the result, so the place it writes to is still there. An empty optional means
        // that no reply has come yet.
        auto result = std::make_shared<std::optional<HttpResponse>>();
        HttpClient::shared().send(
            {.url = url, .onResponse = [result](const HttpResponse& response) { *result = response; }});
        return result;
    }

    HttpResponse download(const std::string& url) {
        const auto result = fetch(url);
        runFrames();
        // If the frames have not brought a reply, value() throws and the test fails here instead
        // of comparing an empty response.
        return result->value();
    }

    // Each call makes a new account, so two members never share progress or used bonuses.
    Client member() { return {server.origin(), server.createAccount().token}; }

    const Client stranger{server.origin()};
    // A folder apart from the one the shared server uses, because both servers are alive at once
    // in these tests. accountsFile is built from it and so has to be declared after it.
    const ServerOptions ownState{.stateFolder = folder.path() + "own/"};
    const std::string accountsFile = ownState.stateFolder + "accounts.json";
};

TEST_F(LocalServerTest, AccountsAndTheirProgressOutliveTheServerButTheirTokensAreNotStored) {
    std::optional<LocalServer> own(ownState);
    const Json first = Json::parse(Client{own->origin()}.post("/api/user/register", "{}").body);
    const Client client{own->origin(), first.at("token")};
    EXPECT_EQ(client.json(kSync), Json({{"payload", Json::object()}}));
    EXPECT_EQ(client.post(kSync, kProgress).status, 200);

    // emplace destroys the running server before it builds the next, so what the second one knows
    // can only come from the disk. The new server may listen on another port, hence the new Client
    // with the old token.
    own.emplace(ownState);
    EXPECT_EQ((Client{own->origin(), client.token}.json(kSync)["payload"]), Json::parse(kProgress));
    const Session second = own->createAccount();
    EXPECT_NE(second.accountId, first.at("id"));
    EXPECT_THAT((Client{own->origin(), second.token}.json(kSync)["payload"]), IsEmpty());
    // The restarted server has just accepted this token, yet its plain text must not be found in
    // the file.
    EXPECT_THAT(readFile(accountsFile).value(), Not(HasSubstr(client.token)));
}

TEST_F(LocalServerTest, ADamagedAccountFileIsSetAsideAndAFailedWriteChangesNothing) {
    // The closing brace is missing, so the file cannot be parsed. The server has to start all the
    // same, make accounts, and keep the old bytes unchanged under the name ending in ".damaged".
    replaceFile(accountsFile, R"({"lastId":"x")");
    LocalServer own(ownState);
    const Client client{own.origin(), own.createAccount().token};
    EXPECT_EQ(readFile(accountsFile + ".damaged"), R"({"lastId":"x")");

    // A directory under the name of the temporary file makes the next write fail. The progress
    // must then not stay in memory either, or the server would report something that is lost at
    // the next start.
    fs::create_directory(accountsFile + ".new");
    EXPECT_EQ(client.post(kSync, kProgress).status, 500);
    EXPECT_THAT(client.json(kSync)["payload"], IsEmpty());
}

TEST_F(LocalServerTest, AnUnknownTokenIsRefusedAndAMissingOneOnlyWhereAnAccountIsNeeded) {
    publishLevel(1, 1, "zip");
    // Made and removed again, so the token has the right form and was once valid, but belongs to
    // nobody now.
    const Session removed = server.createAccount();
    server.removeAccount(removed.accountId);
    const Client unknown{server.origin(), removed.token};
    const Client known = member();
    // The rows fall into three groups. With 200 and 200 the token is not looked at, with 200 and
    // 403 it may be left out but not be wrong, and with 403 and 403 an account is required.
    const struct {
        std::string method, target, body;
        int withNone, withUnknown;
    } cases[] = {
        {"POST", "/api/user/register", "{}", 200, 200},
        {"GET", levelPath(1, 1), "", 200, 200},
        {"POST", "/api/user/installRef", "", 200, 403},
        {"GET", kCatalogue, "", 200, 403},
        {"GET", "/api/puzzles/dataWithPatch/1?build=1", "", 200, 403},
        {"GET", "/api/online_release/challenge", "", 200, 403},
        {"GET", "/api/online_release/challenge/patch?build=1", "", 200, 403},
        {"POST", "/api/user/extInfo", "{}", 403, 403},
        {"POST", "/api/user/bindGoogle", R"({"idToken":"t"})", 403, 403},
        {"POST", "/api/user/bindFacebook", R"({"uid":"u","accessToken":"t"})", 403, 403},
        {"POST", "/api/user/bindApple", "{}", 403, 403},
        {"POST", "/api/event", R"({"uuid":"u","events":[]})", 403, 403},
        {"POST", kSync, kProgress, 403, 403},
        {"GET", kSync, "", 403, 403},
    };
    for (const auto& [method, target, body, withNone, withUnknown] : cases) {
        // The member's 200 shows that the request itself is in order, so a 403 in the next two
        // lines can only be due to the token.
        EXPECT_EQ(known.send(method, target, body).status, 200) << target;
        EXPECT_EQ(stranger.send(method, target, body).status, withNone) << target;
        EXPECT_EQ(unknown.send(method, target, body).status, withUnknown) << target;
    }
}

TEST_F(LocalServerTest, BadRequestsAreRefusedAndReplaceNothing) {
    const Client client = member();
    // Progress is stored first so that the last line can tell whether a refused request has
    // overwritten it.
    client.post(kSync, kProgress);
    // This is valid JSON, only 100,000 arrays deep, so a refusal has to come from a limit and not
    // from the syntax.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}';
    // Each body breaks one rule: a wrong outer type, bytes that are not UTF-8, an empty or missing
    // credential, a number given as text, or a list entry that is no object.
    const std::pair<std::string, std::string> posts[] = {
        {"/api/user/register", "[]"},
        {"/api/user/extInfo", deep},
        {"/api/user/installRef", "\xFF"},
        {"/api/event", R"({"uuid":"u","events":7})"},
        {"/api/user/bindGoogle", R"({"idToken":""})"},
        {"/api/user/bindFacebook", R"({"uid":"u"})"},
        {"/api/user/bindApple", "[]"},
        {kSync, ""},
        {kSync, R"({"finishIdx":1,"coin":"9","hint":0,"mainline":[]})"},
        {kSync, R"({"finishIdx":1,"coin":9,"hint":0,"mainline":[4]})"},
    };
    for (const auto& [path, body] : posts)
        EXPECT_EQ(client.post(path, body).status, 400) << path << body.substr(0, 60);
    // Counting starts at 1, so a start of 0 is out of range. "1x" must not be read as 1, and
    // 99999999999 does not fit into 32 bits.
    for (const char* target :
         {"/api/puzzles/default?start=0&length=5", "/api/puzzles/dataWithPatch/1x?build=1",
          "/api/online_release/a/patch?build=99999999999"}) {
        EXPECT_EQ(client.get(target).status, 400) << target;
    }
    EXPECT_EQ(client.json(kSync)["payload"], Json::parse(kProgress));
}

TEST_F(LocalServerTest, ABindKeepsNoTokenAndADeletedAccountIsUnknownFromThenOn) {
    const Session session = server.createAccount();
    const Client client{server.origin(), session.token};
    EXPECT_EQ(
        client.post("/api/user/bindFacebook", R"({"uid":"u7","accessToken":"secret","name":"","avatar":""})")
            .body,
        "{}");
    // The empty name and avatar are left out of what is kept, as is the access token. The exact
    // comparison would show any further field.
    EXPECT_EQ(server.accountData(session.accountId, "identity"),
              Json({{"provider", "facebook"}, {"id", "u7"}}));
    EXPECT_THAT(readFile(folder.path() + "accounts/accounts.json").value_or(""), Not(HasSubstr("secret")));

    EXPECT_EQ(client.send("DELETE", "/api/user", "").status, 200);
    EXPECT_EQ(client.get(kSync).status, 403);
    // The second deletion gets a 403 and not a 200, because the first one has made the token
    // unknown.
    EXPECT_EQ(client.send("DELETE", "/api/user", "").status, 403);
}

TEST_F(LocalServerTest, NoFileIsServedFromOutsideThePublishedOnes) {
    publishLevel(1, 1, "zip");
    // The file lies beside the content folder, and the two links below lead to it from inside. A
    // check on the text of a path alone would let both links through.
    replaceFile(folder.path() + "content-too/1.zip", "secret");
    fs::create_symlink(folder.path() + "content-too/1.zip", contentFolder + "files/link");
    fs::create_directory_symlink(folder.path() + "content-too", contentFolder + "files/levels/2");

    // "%31" is the digit 1, so escapes are decoded and a good path written with them is served.
    // The refusals below are therefore not owed to the escapes as such.
    EXPECT_EQ(stranger.get("/files/levels/1/%31.zip").body, "zip");
    // Among these are plain and encoded steps upwards, a zero byte that would end a C string after
    // "1.zip", both links, and folders in place of files. All get a 404, so the reply does not
    // tell whether something exists there.
    for (const char* target :
         {"/catalogue.json", "/files/../catalogue.json", "/files/../../content-too/1.zip",
          "/files/%2e%2e%2f%2E%2E/content-too/1.zip", "/files/levels/1/1.zip%00.png", "/files/link",
          "/files/levels/2/1.zip", "/patches/levels/2/1/1", "/files/levels", "/files/"}) {
        EXPECT_EQ(stranger.get(target).status, 404) << target;
    }
}

TEST_F(LocalServerTest, TheCatalogueIsEmptyWithoutContentAndComesInPagesAsGzip) {
    EXPECT_EQ(stranger.json(kCatalogue)["payload"]["puzzles"], Json::array());
    // Published as 7, 5, 6 on purpose: the catalogue keeps the order of publishing, which sorting
    // by id would change. The braces evaluate their entries from left to right.
    const Json entries = {publishLevel(7, 1, "a"), publishLevel(5, 1, "b"), publishLevel(6, 1, "c")};
    EXPECT_EQ(stranger.json(kCatalogue)["payload"]["puzzles"], entries);
    // Positions count from 1, so start=2 with length=1 is the second entry, entries[1].
    EXPECT_EQ(stranger.json("/api/puzzles/default?start=2&length=1")["payload"]["puzzles"],
              Json::array({entries[1]}));
    EXPECT_EQ(stranger.get(kCatalogue).get_header_value("Content-Encoding"), "gzip");
}

TEST_F(LocalServerTest, ALevelPatchIsOfferedOnlyFromAnOlderBuildThatIsStillHeld) {
    publishLevel(7, 2, "older");
    publishLevel(7, 4, "the newer");
    const auto offer = [this](const std::string& build) {
        return stranger.json("/api/puzzles/dataWithPatch/7?build=" + build)["payload"];
    };
    // Builds 2 and 4 are published. From 2 there is a patch to 4; build 3 was never held, so there
    // is nothing to patch from, and 4 is already the latest.
    EXPECT_EQ(download(offer("2")["patch"]["resource"]).body, makePatch("older", "the newer"));
    EXPECT_THAT(offer("3"), IsEmpty());
    EXPECT_THAT(offer("4"), IsEmpty());
}

TEST_F(LocalServerTest, APackageIsNamedOnlyToThoseWhoLackItsVersion) {
    publishPackage("challenge", 2, "older");
    const Json record = publishPackage("challenge", 4, "the newer");
    const auto offer = [this](const std::string& build) {
        return stranger.json("/api/online_release/challenge/patch?build=" + build)["payload"];
    };
    EXPECT_EQ(stranger.json("/api/online_release/challenge"), Json({{"challenge", record}}));
    // Unlike a level, a package is offered whole if no patch can be made: build 3 gets the full
    // record. Builds 4 and 5 are not older than the latest and get nothing.
    EXPECT_EQ(offer("3"), Json({{"lastestVersion", record}}));
    EXPECT_THAT(offer("4"), IsEmpty());
    EXPECT_THAT(offer("5"), IsEmpty());

    const Json patch = offer("2")["patch"];
    const std::string body = download(patch["resource"]).body;
    EXPECT_EQ(body, makePatch("older", "the newer"));
    EXPECT_EQ(patch["resourceSize"], body.size());
    // Size and checksum describe the patch that is downloaded, not the package it leads to. The
    // checksum is the MD5 in Base64, not in hex.
    EXPECT_EQ(patch["resourceMD5"], toBase64(md5Of(asBytes(body))));
}

TEST_F(LocalServerTest, ABatchThatComesAgainCountsOnceAndOnlyTheLatestEventsAreKept) {
    const Client client = member();
    Json batch = {{"uuid", "a"}, {"events", {{{"eventType", "first"}}}}};
    // The second batch has the same uuid but a later clientTimestamp, so it must be recognised by
    // its uuid and not by comparing the whole body.
    for (const int time : {1, 2}) {
        batch["clientTimestamp"] = time;
        client.post("/api/event", batch.dump());
    }
    EXPECT_THAT(server.events(), ElementsAre(batch["events"][0]));

    client.post("/api/event",
                Json({{"uuid", "b"}, {"events", std::vector<Json>(1000, Json::object())}}).dump());
    // With "first" 1001 events have come in. Exactly 1000 empty ones remain, so it is the oldest
    // that was dropped.
    EXPECT_EQ(server.events(), std::vector<Json>(1000, Json::object()));
}

TEST_F(LocalServerTest, ABonusTokenIsOfferedToEachAccountUntilItHasUsedIt) {
    const Client client = member();
    const std::string offer = "/api/bonus/consume/WELCOME100/multiple";
    // The status is 0 while the bonus is open to this account, 1 once the account has used it and
    // 2 for a token that does not exist.
    EXPECT_EQ(client.json(offer)["payload"],
              Json::parse(R"({"status": 0, "rewards": [{"type": "COIN", "count": 100},
                                                       {"type": "HINT", "count": 3}]})"));
    EXPECT_EQ(client.post("/api/bonus/consume/WELCOME100", "").status, 200);
    EXPECT_EQ(client.json(offer)["payload"], Json({{"status", 1}}));
    // A new account still gets the offer, so the use is recorded for each account and not for the
    // token as a whole.
    EXPECT_EQ(member().json(offer)["payload"]["status"], 0);

    EXPECT_EQ(client.json("/api/bonus/consume/NOSUCH/multiple")["payload"], Json({{"status", 2}}));
    EXPECT_EQ(client.post("/api/bonus/consume/NOSUCH", "").status, 400);
    EXPECT_EQ(client.get("/api/bonus/consume/WELCOME100").status, 404);
    EXPECT_EQ(stranger.get(offer).status, 403);
}

TEST_F(LocalServerTest, FaultsStrikeTheirPathsAsOftenAsAsked) {
    const std::string url = publishFile("/files/a", "abcd");
    // The fault is taken by value, so setting times to 1 changes only this copy. After the one
    // download it is used up, and the next call starts clean.
    const auto once = [&](Fault fault) {
        fault.times = 1;
        server.addFault("/files/*", fault);
        return download(url);
    };
    // This fault stays in place throughout. A 418 in any reply below would mean that it had struck
    // a path other than its own.
    server.addFault("/files/other", {.status = 418});
    EXPECT_EQ(once({.status = 503}).status, 503);
    EXPECT_EQ(once({.body = "given"}).body, "given");
    // The first half stays and each byte of the second half is inverted: 'c' is 0x63 and becomes
    // 0x9c, 'd' is 0x64 and becomes 0x9b. The length does not change, so only a look at the
    // content reveals the damage.
    EXPECT_EQ(once({.damage = Damage::Garbled}).body, "ab\x9c\x9b");
    EXPECT_FALSE(once({.damage = Damage::Cut}).completed);
    EXPECT_EQ(download(url).body, "abcd");
    // Four struck downloads and one good one make five, so requests that met a fault are recorded
    // too and none was repeated.
    EXPECT_THAT(server.requests("/files/a"), SizeIs(5));
}

TEST_F(LocalServerTest, HeldRequestsHoldUpNoOtherAndAreAnsweredInTheFrameAfterTheirRelease) {
    const std::string slow = publishFile("/files/slow", "early");
    server.addFault("/files/slow", {.held = true});
    std::vector<std::shared_ptr<std::optional<HttpResponse>>> held;
    // Twelve requests wait at once, so the quick download below succeeds only if waiting ones do
    // not use up all that the client or the server can handle in parallel.
    for (int i = 0; i < 12; ++i) held.push_back(fetch(slow));
    EXPECT_EQ(download(publishFile("/files/quick", "quick")).body, "quick");
    wait(1);
    EXPECT_THAT(held, Each(Pointee(Eq(std::nullopt))));

    // The file is replaced while the requests wait. They must bring "late", which shows that a
    // held request reads its file after the release and not on arrival.
    publishFile("/files/slow", "late");
    server.release();
    runFrames();
    EXPECT_THAT(held, Each(Pointee(Optional(Field(&HttpResponse::body, "late")))));
    EXPECT_EQ(download(slow).body, "late");
}

TEST_F(LocalServerTest, StoppingEndsAHeldRequestAndNoSecondServerSharesAPort) {
    std::optional<LocalServer> own(ownState);
    const std::string origin = own->origin();
    const ServerOptions samePort{.stateFolder = ownState.stateFolder,
                                 .port = std::stoi(origin.substr(origin.rfind(':') + 1))};
    // The first server is still running on that port, so the constructor has to throw rather than
    // share it.
    EXPECT_THROW(LocalServer{samePort}, std::runtime_error);

    // The request has to run on a thread of its own, since post blocks until it is answered. The
    // loop then waits until the server really holds it, or the reset could come before the
    // request.
    own->addFault("*", {.held = true});
    auto hung =
        std::async(std::launch::async, [&] { return Client{origin}.post("/api/user/register", "{}"); });
    while (own->heldRequestCount() == 0) std::this_thread::yield();
    // Destroying the server has to end the held request. If it waited for a release, this line
    // would never return.
    own.reset();
    EXPECT_NE(hung.get().status, 200);
    // The registration was held and then dropped, so it must not have made an account on the way
    // out.
    EXPECT_FALSE(fs::exists(accountsFile));
    // The port is free again once the first server is gone.
    EXPECT_EQ(LocalServer(samePort).origin(), origin);
}

}  // namespace
}  // namespace tests
