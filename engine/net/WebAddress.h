#pragma once

#include <optional>
#include <string>

namespace engine {

/// An http or https address.
class WebAddress {
public:
    /// Nothing for a malformed address, or one of another scheme.
    static std::optional<WebAddress> fromText(const std::string& text);

    /// Where a link from this address leads. The link may be relative.
    std::optional<WebAddress> follow(const std::string& link) const;

    /// The same path and query on the scheme, host and port of `other`.
    WebAddress atOriginOf(const WebAddress& other) const;

    bool hasOriginOf(const WebAddress& other) const;
    bool isSecure() const { return _scheme == "https"; }
    bool isLoopback() const;

    std::string text() const;

private:
    WebAddress() = default;

    static std::optional<WebAddress> parse(const std::string& text, const WebAddress* base);

    std::string _scheme;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string _host;
    /// Empty for the scheme's usual one.
    std::string _port;
    std::string _pathAndQuery;
};

}  // namespace engine
