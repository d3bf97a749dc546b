#pragma once

#include <atomic>
#include <chrono>

#include "engine/core/Service.h"
#include "engine/net/Http.h"

namespace engine {

/// Sends requests whose answers fit in memory. Safe on any thread.
///
/// Only http and https are spoken, and TLS peers are verified. Redirects are followed, but never from https
/// to http, and header lines that could hold a secret do not go along to another origin.
class HttpClient : public Service<HttpClient> {
public:
    // For every request that is sent afterwards.
    void setConnectTimeout(std::chrono::seconds timeout) { _connectTimeout = timeout; }
    void setReadTimeout(std::chrono::seconds timeout) { _readTimeout = timeout; }

    void send(HttpRequest request);

private:
    std::atomic<std::chrono::seconds> _connectTimeout = HttpTimeouts().connect;
    std::atomic<std::chrono::seconds> _readTimeout = HttpTimeouts().read;
};

}  // namespace engine
