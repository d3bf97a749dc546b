// Setting the parts of a URL one at a time.

#include "Classes/online/Url.h"
#include "Classes/online/UrlSyntax.h"
#include "framework/text/Split.h"

using namespace url_syntax;

namespace {

constexpr size_t kMaxUserInfoLength = 256;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxPathLength = 8000;
constexpr size_t kMaxFragmentLength = 256;
constexpr size_t kMinIpv4Length = 7;

void check(bool condition, const std::string& message, const std::string& argument) {
    if (!condition) throw Url::parse_error(message + " '" + argument + "'");
}

/// The port that goes without saying under the scheme.
bool isDefaultPort(const std::string& scheme, const std::string& port) {
    return (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
}

}  // namespace

// Setters call parts() before this, because the parts are only a cache of the text until it has
// been parsed. An equal value keeps the built text valid.
void Url::replace(std::string& part, std::string value) {
    if (part == value) return;
    part = std::move(value);
    _built = false;
}

Url& Url::scheme(const std::string& scheme) {
    // The check runs before anything is touched, so a refused scheme leaves the object unchanged.
    // The other setters keep the same order.
    check(isScheme(scheme), "Invalid scheme", scheme);
    parts();
    const std::string lower = qelvar::lowerCased(scheme);
    if (lower == _parts.scheme) return *this;
    replace(_parts.scheme, lower);
    // A port that was worth writing under the old scheme may be the default of the new one: "443"
    // set under http is dropped on a change to https. The text is already marked stale by the line
    // above.
    if (isDefaultPort(_parts.scheme, _parts.port)) _parts.port.clear();
    return *this;
}

Url& Url::user_info(const std::string& userInfo) {
    // Only the length is limited; characters outside the user set are escaped when the text is
    // built.
    check(userInfo.size() <= kMaxUserInfoLength, "User info is longer than 256 characters", userInfo);
    parts();
    replace(_parts.userInfo, userInfo);
    return *this;
}

Url& Url::host(const std::string& host, uint8_t version) {
    check(host.size() <= kMaxHostLength, "Host is longer than 253 characters", host);
    parts();
    std::string stored;
    uint8_t kind = kRegisteredName;
    if (host.empty()) {
        kind = kNoAuthority;
    } else if (looksLikeIpv4(host, kMinIpv4Length)) {
        check(isIpv4(host), "Invalid IPv4 address", host);
        stored = host;
        kind = kIpv4;
    } else if (version != kRegisteredName && version != kIpv4 && version != kIpv6) {
        check(looksLikeIpv6(host), "Invalid IPvFuture address", host);
        stored = host;
        kind = version;
    } else if (looksLikeIpv6(host)) {
        check(isIpv6(host), "Invalid IPv6 address", host);
        // Storing the canonical form lets the comparison below see "0:0:0:0:0:0:0:1" and "::1" as
        // the same host.
        stored = canonicalIpv6(host);
        kind = kIpv6;
    } else {
        check(allIn(host, kHostSet), "Invalid host", host);
        stored = qelvar::lowerCased(host);
    }
    // Both are compared because one text can be of two kinds: "::1" is IPv6 by default but a
    // future literal with version 7.
    if (kind == _parts.ipVersion && stored == _parts.host) return *this;
    _parts.host = std::move(stored);
    _parts.ipVersion = kind;
    _built = false;
    return *this;
}

Url& Url::port(const std::string& port) {
    check(isPort(port), "Invalid port", port);
    parts();
    // Setting "80" under http stores an empty port. An empty argument does not get this far, as
    // isPort refuses it.
    replace(_parts.port, isDefaultPort(_parts.scheme, port) ? std::string() : port);
    return *this;
}

Url& Url::path(const std::string& path) {
    // The limit applies to the path as given, before dot segments shorten it.
    check(path.size() <= kMaxPathLength, "Path is longer than 8000 characters", path);
    parts();
    replace(_parts.path, withoutDotSegments(path));
    return *this;
}

Url& Url::fragment(const std::string& fragment) {
    check(fragment.size() <= kMaxFragmentLength, "Fragment is longer than 256 characters", fragment);
    parts();
    replace(_parts.fragment, fragment);
    return *this;
}
