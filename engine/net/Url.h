#pragma once

#include <optional>
#include <string>

namespace engine {

/// An http or https address.
class Url {
public:
    /// Nothing for a malformed address, or one of another scheme.
    static std::optional<Url> fromText(const std::string& text);

    /// Where a link from this address leads. The link may be relative.
    std::optional<Url> follow(const std::string& link) const;

    /// The same path and query on the scheme, host and port of `other`.
    Url atOriginOf(const Url& other) const;

    bool hasOriginOf(const Url& other) const;
    bool isSecure() const { return _scheme == "https"; }
    bool isLoopback() const;

    std::string text() const;

private:
    Url() = default;

    static std::optional<Url> parse(const std::string& text, const Url* base);

    std::string _scheme;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string _host;
    /// Empty for the scheme's usual one.
    std::string _port;
    std::string _pathAndQuery;
};

}  // namespace engine
