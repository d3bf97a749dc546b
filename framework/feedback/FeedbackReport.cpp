// The report that the feedback service takes, and the plain requests that carry it.

#include <nlohmann/json.hpp>

#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "framework/AppHooks.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/feedback/FeedbackHelperBase.h"
#include "framework/text/Format.h"
#include "framework/text/Language.h"
#include "framework/util/Md5.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr std::chrono::seconds kTimeout{15};
constexpr int kStatusOk = 200;
/// The service keeps no more of a text.
constexpr size_t kLongestContent = 990;
/// Every question of the report has this title.
constexpr char kTitle[] = "1";

// Changes ASCII letters alone and needs no locale; digits, hyphens and the bytes of other scripts
// pass through, so "zh-cn" becomes "ZH-CN".
std::string upperCaseLetters(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

// Joins the parts with semicolons: account 42 with the distinct id "ab" gives "userId:42;TA:ab;"
// followed by the helper's properties. The TA part drops out whole when the id is empty.
std::string statusText(FeedbackHelperBase& helper) {
    std::string status = "userId:" + std::to_string(app::accountId());
    const std::string thinkingId = zumbra::getThinkingDistinctId();
    if (!thinkingId.empty()) status += ";TA:" + thinkingId;
    return status + ";" + helper.getStatusProperties();
}

// Wraps the answers as a list of one question, so the options "a" and "b" become
// [{"title":"1","answer":["a","b"]}]. No options leave an empty answer list.
Json question(Json answers) {
    return Json::array({{{"title", kTitle}, {"answer", std::move(answers)}}});
}

}  // namespace

// Cuts `content` in the caller's own string, so the caller sees the text as it goes into the
// report. The helper is used without a check and must not be null.
Json FeedbackDialog::generateFeedbackMessage(FeedbackHelperBase* helper,
                                             const std::vector<std::string>& options, std::string& content,
                                             const std::string& email) {
    content = truncated(std::move(content), kLongestContent);
    // Read once, because the signature hashes this very number: a second reading for the "time"
    // field could differ and no longer match it.
    const int64_t time = Clock::shared().now();
    return {
        {"package", zumbra::getPackage()},
        {"uid", zumbra::getFirebaseAnalyticsID()},
        {"option", question(options)},
        {"appversion", zumbra::getVersion()},
        {"installversion", helper->getFirstInstallVersion()},
        {"device", zumbra::getModel()},
        {"sysversion", zumbra::getOsVersion()},
        {"language", upperCaseLetters(getFeedbackLang())},
        {"shield_ad", 0},
        {"networktype", zumbra::getNetworkStatus()},
        {"email", email},
        {"subscribe", 0},
        {"content", question(Json::array({content}))},
        {"country", zumbra::getCountry()},
        {"other_infor", helper->getOtherInfor()},
        {"value", helper->getValueProperties()},
        {"status", statusText(*helper)},
        {"time_user", helper->getTimeProperties()},
        {"time", time},
        {"signature", md5(std::to_string(time) + kMd5Key)},
    };
}

// Leaves the method and the body to the caller. The timeouts go to the shared client, not into the
// request.
HttpRequest FeedbackDialog::createRequest(const std::string& url, const HeaderMap& headers,
                                          ReplyCallback callback) {
    HttpClient::shared().setConnectTimeout(kTimeout);
    HttpClient::shared().setReadTimeout(kTimeout);
    HttpRequest request{.url = url};
    for (const auto& [name, value] : headers) request.headers.push_back(name + ":" + value);
    // An unfinished exchange gives false and an empty text. A finished one hands on its body
    // whatever the status, but only 200 counts as success, so a 404 gives false with its body.
    request.onResponse = [callback = std::move(callback)](const HttpResponse& response) {
        if (!callback) return;
        if (!response.completed) return callback(false, "");
        callback(response.status == kStatusOk, response.body);
    };
    return request;
}

void FeedbackDialog::rawPost(const std::string& url, const std::vector<std::string>& headerLines,
                             const std::string& body, ReplyCallback callback) {
    HttpRequest request = createRequest(url, {}, std::move(callback));
    request.method = HttpMethod::Post;
    // The header lines go along only with a body, as does the length, which is counted in bytes.
    if (!body.empty()) {
        request.body = body;
        request.headers.push_back("Content-Length:" + std::to_string(body.size()));
        request.headers.insert(request.headers.end(), headerLines.begin(), headerLines.end());
    }
    HttpClient::shared().send(std::move(request));
}

void FeedbackDialog::POST(const std::string& url, const Json& body, ReplyCallback callback) {
    rawPost(url, {"Content-Type:application/json"}, toJsonText(body), std::move(callback));
}

}  // namespace qelvar
