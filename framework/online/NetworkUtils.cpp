/*
 * Builds HTTP requests, hands them to the shared HttpClient and turns each response into the two
 * values of a ReplyCallback. Requests to the game server pass through sendToGameServer, which gets
 * the URL, the identifying headers and the token check from createRequest; raw posts and uploads
 * pass through postRaw, which adds none of these. Both paths attach the body with attachBody and
 * form the reply in answer. The session token is read once per request and kept in the response
 * handler, so that a late refusal can be matched with the account it was meant for.
 */
#include "framework/online/NetworkUtils.h"

#include <nlohmann/json.hpp>

#include "bridge/Device.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "framework/AppHooks.h"
#include "framework/text/Format.h"
#include "framework/util/Paths.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr std::chrono::seconds kTimeout{15};
constexpr int kStatusOk = 200;
constexpr int kStatusForbidden = 403;
constexpr char kPlatform[] = "android";
// The upload's header announces this boundary and multipartBody writes it. Both must take it from
// here, or the receiver cannot find the parts.
constexpr char kBoundary[] = "--------------------------987836195764361469452437";

std::vector<std::string> headerLinesFor(const HeaderMap& extraHeaders, const std::string& token) {
    std::vector<std::string> lines;
    const auto add = [&](const std::string& name, const std::string& value) {
        lines.push_back(name + ":" + value);
    };
    const auto addIfKnown = [&](const std::string& name, const std::string& value) {
        if (!value.empty()) add(name, value);
    };

    // Added, not merged: an extra header that shares its name with one below leaves both lines in
    // the list.
    for (const auto& [name, value] : extraHeaders) add(name, value);
    add("Accept-Encoding", "gzip");
    // Without an account the session header is left out altogether, not sent with an empty value.
    addIfKnown("X-ZQB-SESSION-TOKEN", token);
    // Version "1.2" and build "34" give "android/1.2/34".
    add("X-CLIENT", to_string("%s/%s/%s", kPlatform, zumbra::getVersion(), zumbra::getBuild()));
    addIfKnown("X-DEVICE-AD-ID", zumbra::getAdjustId());
    addIfKnown("X-GOOGLE-ID", zumbra::getGoogleAdId());
    addIfKnown("X-COUNTRY", zumbra::getCountry());
    return lines;
}

/// A refusal that comes late, for an earlier token, says nothing about the account that has followed it.
bool rejectsAccount(const HttpResponse& response, const std::string& sentToken) {
    // If a request went out with token "A" and the player has since signed in with token "B", a
    // 403 for "A" fails the last comparison and "B" stays signed in. A request sent without a
    // token can never sign anyone out.
    return response.completed && response.status == kStatusForbidden && !sentToken.empty() &&
           sentToken == app::sessionToken();
}

void answer(const ReplyCallback& callback, const HttpResponse& response, const std::string& failureText) {
    // Calling an empty std::function throws, and callers may pass one when they do not care about
    // the reply.
    if (!callback) return;
    callback(response.completed && response.status == kStatusOk,
             response.completed ? response.body : failureText);
}

// Posts the answer instead of giving it at once, so that callers see the same order as with a real
// reply: their own call returns first, then the callback runs.
void failLater(ReplyCallback callback) {
    Scheduler::shared().post([callback = std::move(callback)] { answer(callback, {}, ""); });
}

void attachBody(HttpRequest& request, const std::vector<std::string>& contentLines, std::string body) {
    // The content headers go only with a body. That is why sendToGameServer can pass an empty
    // content type for GET and DELETE: the bare "Content-Type:" line made from it is dropped here.
    if (body.empty()) return;
    request.headers.insert(request.headers.end(), contentLines.begin(), contentLines.end());
    // The length has to be read before the body is moved away below.
    request.headers.push_back("Content-Length:" + std::to_string(body.size()));
    request.body = std::move(body);
}

struct Content {
    std::string type;
    std::string body;
};

void sendToGameServer(HttpMethod method, const std::string& path, const HeaderMap& extraHeaders,
                      Content content, ReplyCallback callback) {
    // The callback is copied here, not moved, because failLater still needs it when there is no
    // request.
    auto request = createRequest(path, extraHeaders, callback);
    if (!request) return failLater(std::move(callback));
    request->method = method;
    attachBody(*request, {"Content-Type:" + content.type}, std::move(content.body));
    HttpClient::shared().send(std::move(*request));
}

void postRaw(const std::string& url, const std::vector<std::string>& headerLines, std::string body,
             ReplyCallback callback) {
    HttpRequest request{.method = HttpMethod::Post, .url = url};
    request.onResponse = [callback = std::move(callback)](const HttpResponse& response) {
        answer(callback, response, "");
    };
    attachBody(request, headerLines, std::move(body));
    HttpClient::shared().send(std::move(request));
}

/// Escaped as HTML forms do it, so that a name can end neither its quotes nor its line.
std::string quotedName(const std::string& name) {
    std::string quoted = "\"";
    for (const char character : name) {
        if (character == '"' || character == '\r' || character == '\n') {
            quoted += "%" + toHexByte(static_cast<uint8_t>(character));
        } else {
            quoted += character;
        }
    }
    return quoted + "\"";
}

// Puts the file part first, then one part per field in the order of their names, then the
// delimiter with "--" added, which closes the form. Each delimiter starts with its own line break,
// so the file's bytes go in unchanged and the break after them belongs to the delimiter.
std::string multipartBody(const NetworkUtils::MultipartFile& file,
                          const std::map<std::string, std::string>& fields) {
    const std::string delimiter = std::string("\r\n--") + kBoundary;
    const std::string partStart = delimiter + "\r\nContent-Disposition: form-data; name=";

    const std::string head = partStart + quotedName(file.fieldName) +
                             "; filename=" + quotedName(baseFileName(file.path)) +
                             "\r\nContent-Type: application/octet-stream\r\n\r\n";
    const std::string content = Files::shared().readText(file.path).value_or("");
    std::string tail;
    // The line break after a value is beyond what the format asks for; the file service is used to it.
    for (const auto& [name, value] : fields)
        tail += partStart + quotedName(name) + "\r\n\r\n" + value + "\r\n";
    tail += delimiter + "--";

    std::string body;
    // The whole file is in memory twice at this point, once in `content` and once in the body.
    // Reserving the exact sum keeps the appends from allocating yet more.
    body.reserve(head.size() + content.size() + tail.size());
    body.append(head).append(content).append(tail);
    return body;
}

}  // namespace

std::optional<HttpRequest> createRequest(const std::string& path, const HeaderMap& extraHeaders,
                                         ReplyCallback callback) {
    // The timeouts belong to the shared client, not to this request, so they also hold for raw
    // posts and uploads sent afterwards.
    HttpClient::shared().setConnectTimeout(kTimeout);
    HttpClient::shared().setReadTimeout(kTimeout);
    const std::string baseUrl = kBaseUrl;
    if (baseUrl.empty()) return std::nullopt;

    const std::string token = app::sessionToken();
    // Ends the path at its first null character. Without one, find returns npos and substr keeps
    // the whole path.
    HttpRequest request{.url = baseUrl + path.substr(0, path.find('\0')),
                        .headers = headerLinesFor(extraHeaders, token)};
    request.onResponse = [token, callback = std::move(callback)](const HttpResponse& response) {
        if (rejectsAccount(response, token)) app::signOut();
        answer(callback, response, response.errorText);
    };
    return request;
}

void NetworkUtils::GET(const std::string& path, ReplyCallback callback) {
    GET(path, {}, std::move(callback));
}

void NetworkUtils::GET(const std::string& path, const HeaderMap& extraHeaders, ReplyCallback callback) {
    sendToGameServer(HttpMethod::Get, path, extraHeaders, {}, std::move(callback));
}

void NetworkUtils::POST(const std::string& path, const std::string& body, ReplyCallback callback) {
    sendToGameServer(HttpMethod::Post, path, {}, {"application/octet-stream", body}, std::move(callback));
}

void NetworkUtils::POST(const std::string& path, const Bytes& body, ReplyCallback callback) {
    POST(path, std::string(asText(body)), std::move(callback));
}

void NetworkUtils::POST(const std::string& path, const Json& body, ReplyCallback callback) {
    // In nlohmann::json, empty() is true for null, {} and [] but false for plain values, so a body
    // of 0 or false is still sent as text.
    sendToGameServer(HttpMethod::Post, path, {}, {"application/json", body.empty() ? "" : toJsonText(body)},
                     std::move(callback));
}

void NetworkUtils::DELETE(const std::string& path, ReplyCallback callback) {
    sendToGameServer(HttpMethod::Delete, path, {}, {}, std::move(callback));
}

void NetworkUtils::POST(const std::string& url, const std::vector<std::string>& headerLines, const char* data,
                        int32_t size, ReplyCallback callback) {
    // The check comes before the cast, since a negative size would turn into a huge size_t. As the
    // length is explicit, null bytes within the data are kept.
    postRaw(url, headerLines, size > 0 ? std::string(data, static_cast<size_t>(size)) : "",
            std::move(callback));
}

void NetworkUtils::UPLOAD(const std::string& url, const MultipartFile& file,
                          const std::map<std::string, std::string>& fields, ReplyCallback callback) {
    std::string body;
    try {
        body = multipartBody(file, fields);
    } catch (const std::bad_alloc&) {
        // The callback has not been moved yet, so it can still report that the file was too big
        // for memory.
        return failLater(std::move(callback));
    }
    postRaw(url, {std::string("Content-Type: multipart/form-data; boundary=") + kBoundary}, std::move(body),
            std::move(callback));
}

}  // namespace qelvar
