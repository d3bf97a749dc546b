/*
 * Splits a URL into decoded, normalised parts, and does so only when a getter first needs them.
 * The getters go through parts(), which runs parse_url() if the text has not been read yet; str()
 * in turn calls build_url() if the text no longer matches. The flags _parsed and _built tell which
 * of the two forms is up to date. A malformed text raises parse_error, so it can surface from the
 * first getter and not where the text was set.
 */
#include "Classes/online/Url.h"

#include "Classes/online/UrlSyntax.h"
#include "framework/text/Split.h"

using namespace url_syntax;

namespace {

// Counted in bytes; exactly 8000 is still accepted. The error message in parseText() spells the
// number out and must change with it.
constexpr size_t kMaxTextLength = 8000;
constexpr size_t kMaxHostLength = 254;
constexpr size_t kMinIpv4Length = 7;

std::string quoted(std::string_view part) {
    return "'" + std::string(part) + "'";
}

[[noreturn]] void refuse(const std::string& what, std::string_view part, const std::string& text) {
    throw Url::parse_error(what + " " + quoted(part) + " in " + quoted(text) + " is invalid");
}

[[noreturn]] void refuseIn(const std::string& what, const std::string& text) {
    throw Url::parse_error(what + " in " + quoted(text) + " is invalid");
}

/// A version number that is not one of the kinds of host, which a literal written as "[v6.…]" would pass for.
bool isFutureVersion(int version) {
    return version != Url::kRegisteredName && version != Url::kIpv4 && version != Url::kIpv6;
}

/// What lies between "//" and the path.
struct Authority {
    // Still undecoded, as are the host and port; parseText() decodes the user info and the host.
    std::string rawUserInfo;
    std::string rawHost;
    // A view into the text being parsed, unlike the two copies above, so it must be copied before
    // that text goes away.
    std::string_view port;
    uint8_t ipVersion = Url::kRegisteredName;
};

// Cuts the authority into user info, host and port and settles the kind of host. A host in
// brackets is an IPv6 address or a versioned literal; any other is IPv4 if it looks like it, and
// otherwise a registered name.
Authority readAuthority(std::string_view authority, const std::string& text) {
    Authority out;
    // The user info is cut off first, because it may hold a colon of its own: in "me:pw@host:80"
    // only the second colon starts the port.
    if (const size_t at = authority.find('@'); at != std::string_view::npos) {
        out.rawUserInfo = authority.substr(0, at);
        if (!allIn(out.rawUserInfo, kUserSet)) refuseIn("User info", text);
        authority.remove_prefix(at + 1);
    }
    std::string_view afterHost;
    bool hasPort = false;
    // Brackets are looked for before any colon, since the colons inside an IPv6 address do not
    // start a port.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) throw Url::parse_error("Missing ] in " + quoted(text));
        const std::string_view literal = authority.substr(1, close - 1);
        // The form is 'v', one hex digit for the version, a dot, then the address, which therefore
        // starts at index 3.
        if (literal.starts_with('v')) {
            const bool wellFormed = literal.size() >= 3 && isHexDigit(literal[1]) && literal[2] == '.' &&
                                    isFutureVersion(hexValue(literal[1])) &&
                                    allIn(literal.substr(3), kUserSet);
            if (!wellFormed) refuseIn("Host address", text);
            out.ipVersion = static_cast<uint8_t>(hexValue(literal[1]));
            out.rawHost = literal.substr(3);
        } else {
            if (!isIpv6(literal)) refuseIn("Host address", text);
            out.ipVersion = Url::kIpv6;
            out.rawHost = literal;
        }
        afterHost = authority.substr(close + 1);
        hasPort = afterHost.starts_with(':');
    } else {
        const size_t colon = authority.find(':');
        // Without a colon the count is npos, and substr() takes all that is left as the host.
        out.rawHost = authority.substr(0, colon);
        if (looksLikeIpv4(out.rawHost, kMinIpv4Length) && out.rawHost.size() <= kMaxHostLength) {
            out.ipVersion = Url::kIpv4;
        } else if (!allIn(out.rawHost, kHostSet)) {
            refuseIn("Host address", text);
        }
        hasPort = colon != std::string_view::npos;
        if (hasPort) afterHost = authority.substr(colon);
    }
    if (hasPort) {
        out.port = afterHost.substr(1);
        if (!isPort(out.port)) refuse("Port", out.port, text);
    }
    return out;
}

// Splits at '&' and ';' alike and keeps order and duplicates: "a=1&b;a=2" gives (a, 1), (b, ""),
// (a, 2). Splitting comes before decoding, so a separator that appears only on decoding stays part
// of its key or value.
Url::Query readQuery(std::string_view query, const std::string& text) {
    Url::Query entries;
    if (query.empty()) return entries;
    for (size_t start = 0;;) {
        const size_t end = query.find_first_of("&;", start);
        const std::string_view entry = query.substr(start, end == std::string_view::npos ? end : end - start);
        // Only the first '=' divides an entry, so any later one belongs to the value. Without one,
        // the whole entry is the key and the value is empty.
        const size_t equals = entry.find('=');
        const std::string_view key = entry.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : entry.substr(equals + 1);
        if (!allIn(key, kQuerySet)) refuse("Query key", key, text);
        if (!allIn(value, kQuerySet)) refuse("Query value", value, text);
        entries.push_back({decoded(key, true), decoded(value, true)});
        if (end == std::string_view::npos) return entries;
        // After a trailing separator start equals the query's length, which substr() allows, so
        // "a=1&" ends with an entry whose key and value are both empty.
        start = end + 1;
    }
}

// Brings equal hosts to one spelling, so that "Example.COM" and "example.com" compare equal. IPv4
// addresses and versioned literals stay as they are.
std::string hostByVersion(const std::string& decodedHost, uint8_t version) {
    if (version == Url::kIpv6) return canonicalIpv6(decodedHost);
    if (version == Url::kRegisteredName) return qelvar::lowerCased(decodedHost);
    return decodedHost;
}

}  // namespace

Url::Parts Url::parseText(const std::string& text) {
    Parts parts;
    if (text.size() > kMaxTextLength) throw parse_error("URI is longer than 8000 characters");

    // Every part is checked before any is decoded, so that of two faults the earlier one is reported.
    std::string_view rest = text;
    // The first of these marks decides how the text starts. Only a colon ahead of the others ends
    // a scheme, so in "a/b:c" the colon belongs to the path. With no mark at all, the whole text
    // is a path.
    const size_t mark = text.find_first_of(":/?#");
    if (mark == std::string::npos) {
        if (!allIn(text, kPathSet)) refuse("Path", text, text);
        parts.path = withoutDotSegments(decoded(text));
        return parts;
    }
    if (text[mark] == ':') {
        parts.scheme = text.substr(0, mark);
        if (!isScheme(parts.scheme)) refuseIn("Scheme", text);
        parts.scheme = qelvar::lowerCased(parts.scheme);
        rest.remove_prefix(mark + 1);
    }

    Authority authority{.ipVersion = kNoAuthority};
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // npos is the largest size_t, so the minimum turns "not found" into the end of the text.
        // The path and the query below use the same step.
        const size_t end = std::min(rest.find_first_of("/?#"), rest.size());
        authority = readAuthority(rest.substr(0, end), text);
        rest.remove_prefix(end);
    }

    const size_t pathEnd = std::min(rest.find_first_of("?#"), rest.size());
    const std::string_view path = rest.substr(0, pathEnd);
    if (!allIn(path, kPathSet)) refuse("Path", path, text);
    rest.remove_prefix(pathEnd);

    std::string_view query;
    if (rest.starts_with('?')) {
        // A '?' inside the query does not end it; only '#' does.
        const size_t queryEnd = std::min(rest.find('#'), rest.size());
        query = rest.substr(1, queryEnd - 1);
        rest.remove_prefix(queryEnd);
    }
    std::string_view fragment;
    if (rest.starts_with('#')) {
        fragment = rest.substr(1);
        if (!allIn(fragment, kQuerySet)) refuse("Fragment", fragment, text);
    }

    parts.userInfo = decoded(authority.rawUserInfo);
    parts.ipVersion = authority.ipVersion;
    parts.host = hostByVersion(decoded(authority.rawHost), authority.ipVersion);
    parts.port = authority.port;
    // Decoding comes first, so that dot segments written with escapes are resolved as well.
    parts.path = withoutDotSegments(decoded(path));
    parts.fragment = decoded(fragment);
    parts.query = readQuery(query, text);
    return parts;
}

// Const, yet it fills the cached parts and sets the flags. An empty text is not an error and gives
// empty parts.
void Url::parse_url() const {
    if (_text.empty()) {
        _parts = {};
        _parsed = _built = true;
        return;
    }
    // Stored only once all of it has been read, so that a failure changes nothing.
    _parts = parseText(_text);
    _parsed = true;
    // The parts are now normalised and may differ from the text as given, so the next str() builds
    // it anew.
    _built = false;
}

void Url::clear() {
    _parts = {};
    _text.clear();
    // Empty text and empty parts agree, so neither needs to be worked out from the other.
    _parsed = _built = true;
}

// The getters below return references into _parts, so clear() or a new parse changes what they
// refer to.
const Url::Parts& Url::parts() const {
    if (!_parsed) parse_url();
    return _parts;
}

const std::string& Url::str() const {
    if (!_built) build_url();
    return _text;
}

const std::string& Url::scheme() const {
    return parts().scheme;
}

const std::string& Url::user_info() const {
    return parts().userInfo;
}

const std::string& Url::host() const {
    return parts().host;
}

uint8_t Url::ip_version() const {
    return parts().ipVersion;
}

const std::string& Url::port() const {
    return parts().port;
}

const std::string& Url::path() const {
    return parts().path;
}

const Url::Query& Url::query() const {
    return parts().query;
}

const std::string& Url::fragment() const {
    return parts().fragment;
}
