#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Delete };

/// As it is written in a request: "GET".
constexpr const char* methodName(HttpMethod method) {
    return method == HttpMethod::Get ? "GET" : method == HttpMethod::Post ? "POST" : "DELETE";
}

struct HttpResponse {
    /// A whole answer came, whatever its status.
    bool completed = false;
    int status = 0;
    /// Any bytes, already unpacked when they came as gzip.
    std::string body;

    // Why the exchange did not complete. The code is libcurl's.
    int errorCode = 0;
    std::string errorText;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Lines of the form "Name:value". They go out as given and in order. Only Host, "Accept-Encoding: gzip"
    /// and a POST's Content-Length are added, each when it is missing.
    std::vector<std::string> headers;
    /// Any bytes. Only a POST sends them.
    std::string body;
    /// Called once, and destroyed, on the engine thread; never inside the call that sent the request.
    std::function<void(const HttpResponse&)> onResponse;
};

/// In real time, whatever the game's clock does.
struct HttpTimeouts {
    std::chrono::seconds connect{30};
    /// How long an exchange may stand still. A slow one that keeps moving has no limit.
    std::chrono::seconds read{30};
};

}  // namespace engine
