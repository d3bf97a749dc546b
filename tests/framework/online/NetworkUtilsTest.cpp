/*
 * Checks how requests are put together and answered, and when user data is uploaded. Request tests
 * catch the HttpRequest through an observer on Network and compare its headers and body. Reply
 * tests let the local server answer with prepared faults and collect the callbacks in order. The
 * tracker tests instead count the uploads that reach the server, since the point there is whether
 * one is sent at all. Callbacks arrive while frames run, so replies are read after runFrames.
 */
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/net/Network.h"
#include "framework/AppHooks.h"
#include "framework/online/NetworkUtils.h"
#include "framework/online/UserInfoTracker.h"
#include "framework/text/Language.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

struct NetworkUtilsTest : tests::OnlineTest {
    ReplyCallback noteReply() {
        // Replies are appended in the order in which they come in, so one test can compare several
        // calls as a list.
        return [this](bool ok, const std::string& text) { replies.emplace_back(ok, text); };
    }

    /// The request as it is handed to the engine.
    HttpRequest requestOf(const std::function<void()>& send) {
        HttpRequest sent;
        // The observer writes to a local variable by reference, so it has to be taken off again
        // before the return. If send starts several requests, the last one stays.
        Network::shared().setObserver([&](const HttpRequest& request) { sent = request; });
        send();
        Network::shared().setObserver({});
        return sent;
    }

    const std::string otherService = server::publicUrl("/other");
    std::vector<std::pair<bool, std::string>> replies;
};

TEST_F(NetworkUtilsTest, ARequestNamesWhatIsKnownOfTheClientAndItsAccount) {
    // Empty answers drop the device, advert and country headers, while X-CLIENT stays with its two
    // parts blank.
    for (const char* getter : {"getVersion", "getBuild", "getAdjustId", "getGoogleAdId", "getCountry"}) {
        java.fixAnswer(getter, "");
    }
    EXPECT_THAT(createRequest("a", {}, {})->headers,
                ElementsAre("Accept-Encoding:gzip", "X-CLIENT:android//"));

    const std::string token = giveAccount().token;
    restartEngine();
    java.fixAnswer("getVersion", "1.2");
    java.fixAnswer("getBuild", "34");
    java.fixAnswer("getAdjustId", "device");
    java.fixAnswer("getGoogleAdId", "advert");
    java.fixAnswer("getCountry", "AT");
    // The caller's headers come first and in order of their names, B before Z, although they are
    // given the other way round. The query that is already in the path is kept.
    const HttpRequest request = requestOf([] { NetworkUtils::GET("a?b=1", {{"Z", "2"}, {"B", "1"}}, {}); });
    EXPECT_EQ(request.url, kBaseUrl + std::string("a?b=1"));
    EXPECT_THAT(request.headers, ElementsAre("B:1", "Z:2", "Accept-Encoding:gzip",
                                             "X-ZQB-SESSION-TOKEN:" + token, "X-CLIENT:android/1.2/34",
                                             "X-DEVICE-AD-ID:device", "X-GOOGLE-ID:advert", "X-COUNTRY:AT"));
}

TEST_F(NetworkUtilsTest, ABodyGoesWithItsTypeAndLengthUnlessItIsEmpty) {
    // Joins the Content- headers and the body into one string, so that a missing header, a wrong
    // order and a wrong body all show in the same comparison.
    const auto contentOf = [&](const auto& body) {
        const HttpRequest request = requestOf([&] { NetworkUtils::POST("a", body, {}); });
        EXPECT_EQ(request.method, HttpMethod::Post);
        std::string content;
        for (const std::string& line : request.headers) {
            if (line.starts_with("Content-")) content += line + "|";
        }
        return content + request.body;
    };
    // The keys are written in sorted order. The length counts bytes: the text has 15 characters,
    // but ä takes two bytes in UTF-8, which makes 16.
    EXPECT_EQ(contentOf(Json{{"b", "ä"}, {"a", 1}}),
              R"(Content-Type:application/json|Content-Length:16|{"a":1,"b":"ä"})");
    // An empty JSON string is still a body, as it is written as two quotation marks. Null, an
    // empty object and an empty array below send nothing.
    EXPECT_EQ(contentOf(Json("")), R"(Content-Type:application/json|Content-Length:2|"")");
    EXPECT_EQ(contentOf(Bytes{'h', 'i'}), "Content-Type:application/octet-stream|Content-Length:2|hi");
    for (const Json& nothing : {Json(), Json::object(), Json::array()}) EXPECT_EQ(contentOf(nothing), "");
    EXPECT_EQ(contentOf(std::string()), "");

    EXPECT_THAT(requestOf([&] { NetworkUtils::POST(otherService, {"A:1"}, "hi", 2, {}); }).headers,
                ElementsAre("A:1", "Content-Length:2"));
    // With the length -1 not even A:1 is found, which is what requestOf returns when no request
    // reaches the observer.
    EXPECT_THAT(requestOf([&] { NetworkUtils::POST(otherService, {"A:1"}, "hi", -1, {}); }).headers,
                IsEmpty());
}

TEST_F(NetworkUtilsTest, OnlyStatus200IsSuccess) {
    // 201 is a failure too, although HTTP counts it among the successes. The body is handed on in
    // either case.
    for (const int status : {200, 201, 500}) {
        server.addFault("/api/a", {.status = status, .body = "text"});
        NetworkUtils::DELETE("a", noteReply());
        runFrames();
    }
    EXPECT_THAT(replies, ElementsAre(Pair(true, "text"), Pair(false, "text"), Pair(false, "text")));
    EXPECT_EQ(server.requests().at(0).method, "DELETE");

    // The engine has to start anew to take up the offline setting. Both calls must still be
    // answered: the one to the game's own service with some text, the one to the other service
    // with none.
    replies.clear();
    config.offline = true;
    restartEngine();
    NetworkUtils::GET("a", noteReply());
    NetworkUtils::POST(otherService, {}, "hi", 2, noteReply());
    runFrames();
    EXPECT_THAT(replies, ElementsAre(Pair(false, Not(IsEmpty())), Pair(false, "")));
}

// The 403 would be the likeliest reason to drop the session, so it is the status used here. The
// token must be missing from the request and unchanged in the app afterwards.
TEST_F(NetworkUtilsTest, AnotherServiceNeitherSeesTheTokenNorEndsTheAccount) {
    const std::string token = giveAccount().token;
    server.addFault("/other", {.status = 403, .body = "no"});
    NetworkUtils::POST(otherService, {}, "hi", 2, noteReply());
    runFrames();
    EXPECT_THAT(replies, ElementsAre(Pair(false, "no")));
    EXPECT_EQ(server.requests().at(0).sessionToken(), "");
    EXPECT_EQ(app::sessionToken(), token);
}

TEST_F(NetworkUtilsTest, AnUploadIsAFormThatNoNameCanBreakOutOf) {
    const std::string boundary = "--------------------------987836195764361469452437";
    // The line break before the dashes belongs to the delimiter and not to the content before it,
    // so it stands in front of the first part too.
    const std::string part = "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=";
    const std::string end = "\r\n--" + boundary + "--";
    // A quotation mark or line break copied as it is would end the filename and start a header of
    // its own. The form must carry them as %22, %0D and %0A.
    const std::string path = Files::shared().writablePath() + "a\"\r\nX: y.png";
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "P".
    const std::string content("P\0G", 3);
    ASSERT_TRUE(Files::shared().write(path, asBytes(content)));

    const HttpRequest request = requestOf([&] {
        NetworkUtils::UPLOAD(otherService, {"file", path}, {{"to\"ken", "t"}, {"access", "2"}}, {});
    });
    // The file comes first and the fields follow in order of their names, so access stands before
    // to"ken.
    EXPECT_EQ(request.body, part + "\"file\"; filename=\"a%22%0D%0AX: y.png\"\r\n" +
                                "Content-Type: application/octet-stream\r\n\r\n" + content +  //
                                part + "\"access\"\r\n\r\n2\r\n" +                            //
                                part + "\"to%22ken\"\r\n\r\nt\r\n" + end);
    EXPECT_THAT(request.headers, ElementsAre("Content-Type: multipart/form-data; boundary=" + boundary,
                                             "Content-Length:" + std::to_string(request.body.size())));

    // A file that can't be read still gives a complete form: its part has headers and no content,
    // and the closing boundary follows.
    EXPECT_THAT(requestOf([&] {
                    NetworkUtils::UPLOAD(otherService, {"file", "/no/such.png"}, {}, {});
                }).body,
                EndsWith("octet-stream\r\n\r\n" + end));
}

struct UserInfoTrackerTest : tests::OnlineTest {
    /// How many uploads have arrived since the last question.
    size_t takeUploads() {
        // Two frames let an upload go out and arrive. Clearing the requests afterwards makes the
        // next count start from zero.
        runFrames(2);
        const size_t count = server.requests("/api/user/extInfo").size();
        server.clearRequests();
        return count;
    }
};

TEST_F(UserInfoTrackerTest, ItWaitsForAnAccountAndAPushTokenAndThenFollowsTheLanguage) {
    java.fixAnswer("getTimeZone", "Europe/Vienna");
    java.fixAnswer("getFirebaseAnalyticsID", "id");
    const int64_t account = giveAccount().accountId;
    // There is an account by now but no push token, so nothing may be sent yet.
    UserInfoTracker::onUserInfoChanged();
    EXPECT_EQ(takeUploads(), 0u);

    UserInfoTracker::onReceivedFirebaseToken("push");
    EXPECT_EQ(takeUploads(), 1u);
    EXPECT_EQ(server.accountData(account, "device"), (Json{{"apple_push_token", ""},
                                                           {"firebase_id", "id"},
                                                           {"firebase_push_token", "push"},
                                                           {"language", "en"},
                                                           {"timezone", "Europe/Vienna"}}));
    // No tracker method is called here: the change of language has to start the upload by itself.
    setLang(Language::German);
    EXPECT_EQ(takeUploads(), 1u);
    EXPECT_EQ(server.accountData(account, "device")["language"], "de");

    // The token arrives while there is no account, so the upload has to wait for the new one.
    app::signOut();
    UserInfoTracker::onReceivedAppleToken("apple");
    EXPECT_EQ(takeUploads(), 1u) << "once the new account is there";
}

TEST_F(UserInfoTrackerTest, OnlyWhatTheServerLacksIsUploaded) {
    const auto uploadsForToken = [&] {
        UserInfoTracker::onReceivedFirebaseToken("push");
        return takeUploads();
    };
    const auto uploadsForId = [&] {
        UserInfoTracker::OnFirebaseAnalyticsIdFetched();
        return takeUploads();
    };
    giveAccount();
    java.fixAnswer("getFirebaseAnalyticsID", "");
    // A failed upload is counted as well, since it did reach the server. The second call sends the
    // same token again because the first was not confirmed.
    server.addFault("/api/user/extInfo", {.status = 500, .times = 1});
    EXPECT_EQ(uploadsForToken(), 1u);
    EXPECT_EQ(uploadsForToken(), 1u) << "the first has failed";
    restartEngine();
    // What the server has confirmed is remembered over a restart, so the same token brings no
    // upload.
    EXPECT_EQ(uploadsForToken(), 0u);
    // A changed time zone is noticed when the known token is reported again, as the whole set of
    // values is compared and not the token alone.
    java.fixAnswer("getTimeZone", "Pacific/Apia");
    EXPECT_EQ(uploadsForToken(), 1u);

    java.fixAnswer("getFirebaseAnalyticsID", "id");
    EXPECT_EQ(uploadsForId(), 1u);
    EXPECT_EQ(uploadsForId(), 0u);
}

}  // namespace
