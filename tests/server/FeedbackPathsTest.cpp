/*
 * Plays the game's part in sending feedback: it fetches a token with a signed request, uploads a
 * picture as a multipart form and sends a signed report. The form is built by hand so that its
 * bytes, odd line breaks included, are exactly those the server's parser has to cope with. The
 * token from the first step is needed by both the upload and the check that comes before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "desktop/host/TempFolder.h"
#include "framework/AppHooks.h"
#include "framework/util/Md5.h"
#include "server/LocalServer.h"
#include "server/Multipart.h"

namespace {

using nlohmann::json;

constexpr char kBoundary[] = "--------------------------987836195764361469452437";

/// A form as the game sends it: a line break before the first delimiter, and one after each text.
std::string gameForm(const std::string& file, const std::string& token) {
    // The line break belongs to the delimiter. A text part adds one of its own before it, so the
    // parser is left with "2\r\n" as the value, while the file's bytes end right at the delimiter.
    const std::string delimiter = std::string("\r\n--") + kBoundary;
    const std::string start = delimiter + "\r\nContent-Disposition: form-data; name=";
    return start + "\"file\"; filename=\"shot.png\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
           file + start + "\"access\"\r\n\r\n2\r\n" + start + "\"token\"\r\n\r\n" + token + "\r\n" +
           delimiter + "--";
}

struct FeedbackPathsTest : testing::Test {
    httplib::Result post(const std::string& path, const json& body) {
        return client.Post(path, body.dump(), "application/json");
    }
    // The signature is the MD5 of uid, key and package joined in that order. The server computes
    // the same, so another order would be refused.
    std::string uploadToken() {
        const std::string uid = "uid-1";
        const std::string package = "com.morbek.trovix";
        const json request = {
            {"pkg", package}, {"signature", md5(uid + qelvar::kFileApiKey + package)}, {"uid", uid}};
        return json::parse(post("/api/v1/token", request)->body)["data"]["token"];
    }
    httplib::Result upload(const std::string& file, const std::string& token) {
        // The header has to name the same boundary that gameForm writes, or the parser finds no
        // parts.
        return client.Post("/api/v1/upload", gameForm(file, token),
                           std::string("multipart/form-data; boundary=") + kBoundary);
    }

    desktop::TempFolder folder;
    server::LocalServer server{{.stateFolder = folder.path()}};
    httplib::Client client{server.origin()};
};

// The file's content starts with a line break and two dashes, as a delimiter does, and must still
// come through whole because the boundary does not follow. The texts keep their trailing line
// break.
TEST_F(FeedbackPathsTest, TheGamesFormIsReadWholeWithItsTextsAsSent) {
    const auto form = server::parseMultipartForm(gameForm("\r\n--binary\r\n", "t1"),
                                                 std::string("multipart/form-data; boundary=") + kBoundary);
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form.at("file").fileName, "shot.png");
    EXPECT_EQ(form.at("file").content, "\r\n--binary\r\n");
    EXPECT_EQ(form.at("access").content, "2\r\n");
    EXPECT_EQ(form.at("token").content, "t1\r\n");
    // Neither a boundary in the header nor a part in the body: the result is an empty form, not an
    // exception.
    EXPECT_TRUE(server::parseMultipartForm("no form", "multipart/form-data").empty());
}

TEST_F(FeedbackPathsTest, APictureIsKnownOnceItHasComeWithAValidToken) {
    EXPECT_EQ(upload("picture", "guessed")->status, 403);
    const std::string token = uploadToken();
    // The same check is sent before and after the upload. It names the picture only by its MD5, so
    // the answer changes from the code 41104 to the picture's URL without the bytes being sent
    // again.
    const json check = {{"access", "2"}, {"md5", md5("picture")}, {"token", token}};
    EXPECT_EQ(json::parse(post("/api/v1/preUpload", check)->body)["ret"], 41104);

    const auto uploaded = upload("picture", token);
    ASSERT_EQ(uploaded->status, 200);
    const json url = json::parse(uploaded->body)["data"]["url"];
    EXPECT_EQ(json::parse(post("/api/v1/preUpload", check)->body)["data"]["url"], url);
    // The token was recorded with its line break, yet the upload got a 200, so the server must
    // allow for that break when it looks the token up.
    EXPECT_EQ(server.requests("/api/v1/upload").back().form.at("token").content, token + "\r\n");
}

TEST_F(FeedbackPathsTest, SignaturesAreChecked) {
    const json forged = {{"pkg", "com.morbek.trovix"}, {"signature", md5("forged")}, {"uid", "uid-1"}};
    EXPECT_EQ(post("/api/v1/token", forged)->status, 403);

    json report = {{"time", 1767000000}, {"signature", md5(std::string("1767000000") + qelvar::kMd5Key)}};
    EXPECT_EQ(post("/api/v2/feedbackinsert", report)->status, 200);
    // The signature still belongs to the earlier time. Changing the time by one second is enough
    // for a refusal, which shows that the signature covers it.
    report["time"] = 1767000001;
    EXPECT_EQ(post("/api/v2/feedbackinsert", report)->status, 403);
}

}  // namespace
