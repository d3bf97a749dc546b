#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

/// A real HTTP server on a free loopback port. It answers GET, POST and DELETE alike:
///
///     /text/WORD        WORD
///     /file/NAME        what `putFile` was given, or status 404
///     /large            `largeText()`, as gzip to those who ask for that
///     /endless          gzip that unpacks to no end
///     /cut              half of what it announces
///     /status/N         that status, and "status N"
///     /redirect/N?to=X  that status, to X
///     /circle           a redirect to itself
///     /echo             "METHOD TARGET token=X-Token type=Content-Type body=BODY"
///     /held             "held", once `release` was called
class LoopbackServer {
public:
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    static std::string largeText();

    std::string url(const std::string& path = "") const;
    void putFile(const std::string& name, std::string_view content);
    void release();
    int requestCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A loopback port that takes connections and never answers.
class SilentPeer {
public:
    SilentPeer();
    ~SilentPeer();

    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string url(const std::string& path = "") const { return "http://" + host() + path; }

    /// What the next connection sends, byte for byte, until that ends in `ending`.
    std::string receiveUntil(const std::string& ending);

private:
    int _listener;
    int _port;
    std::vector<int> _connections;
};

}  // namespace tests
