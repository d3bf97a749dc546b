#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

/// One URL, both as text and as its parts. The text is taken apart on first need, every part checked, percent
/// escapes decoded, the scheme and registered host names lower-cased, IPv6 addresses written in one canonical
/// form and dot segments taken out of the path. The other way, the parts are checked and put together into a
/// percent-encoded text. Reading is allowed on an object that is otherwise read-only: the parts are a cache.
class Url {
public:
    /// Malformed text, or a part that a setter cannot take. A failure changes no part.
    class parse_error : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };
    /// Parts that cannot form a URL. A failure leaves the text as it was.
    class build_error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct KeyVal {
        std::string key;
        std::string val;
        bool operator==(const KeyVal&) const = default;
    };
    using Query = std::vector<KeyVal>;

    // Kinds of host, beside the version number of a future literal.
    static constexpr uint8_t kNoAuthority = 255;
    static constexpr uint8_t kRegisteredName = 0;
    static constexpr uint8_t kIpv4 = 4;
    static constexpr uint8_t kIpv6 = 6;

    Url() = default;
    /// Checks nothing until a part is needed.
    explicit Url(std::string text) : _text(std::move(text)) {}

    void assign(const Url& other) { *this = other; }
    /// No parts and no text, as if an empty text had been parsed.
    void clear();

    void parse_url() const;
    /// Puts the text together from the parts.
    void build_url() const;
    /// The debug form, which shows the text and every part that is there.
    std::ostream& output(std::ostream& out) const;

    /// The text, put together anew when a part has changed.
    const std::string& str() const;
    const std::string& scheme() const;
    const std::string& user_info() const;
    const std::string& host() const;
    /// One of the kinds above, or the version of a future literal.
    uint8_t ip_version() const;
    const std::string& port() const;
    const std::string& path() const;
    const Query& query() const;
    const std::string& fragment() const;

    Url& scheme(const std::string& scheme);
    Url& user_info(const std::string& userInfo);
    /// An empty host leaves no authority. Dotted digits are always IPv4; a `version` other than 0, 4 or 6
    /// makes a future literal; hexadecimal digits with colons make IPv6; anything else is a registered name.
    Url& host(const std::string& host, uint8_t version = kRegisteredName);
    Url& port(const std::string& port);
    /// Dot segments are taken out; nothing is decoded.
    Url& path(const std::string& path);
    Url& fragment(const std::string& fragment);

private:
    struct Parts {
        std::string scheme;
        std::string userInfo;
        std::string host;
        std::string port;
        std::string path;
        Query query;
        std::string fragment;
        uint8_t ipVersion = kNoAuthority;
    };

    static Parts parseText(const std::string& text);
    std::string buildText() const;
    const Parts& parts() const;
    /// Keeps the value and marks the text stale, unless it changes nothing.
    void replace(std::string& part, std::string value);

    mutable Parts _parts;
    mutable std::string _text;
    mutable bool _parsed = false;
    mutable bool _built = false;
};

inline std::ostream& operator<<(std::ostream& out, const Url& url) {
    return url.output(out);
}
