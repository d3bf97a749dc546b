// Putting a URL's text together from its parts, and its debug form.

#include <array>
#include <charconv>

#include "Classes/online/Url.h"
#include "Classes/online/UrlSyntax.h"

using namespace url_syntax;

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The cast to unsigned char keeps the shifted index within 0 to 15 where char is signed: byte 0xE9
// gives "%E9", not a negative index.
void appendEscaped(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

// Works byte by byte on unescaped text. The output sets leave out '%', so a literal "%" in a part
// becomes "%25" and is not mistaken for an escape when read back.
std::string encoded(std::string_view text, unsigned set) {
    std::string out;
    for (const char c : text) {
        if (isIn(c, set)) {
            out += c;
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

/// A value may keep its '=': only the first of an entry ends the key.
std::string queryEncoded(std::string_view text, bool isKey) {
    std::string out;
    for (const char c : text) {
        if (c == ' ') {
            out += '+';
        } else if (c == '&' || c == '+' || c == ';' || (c == '=' && isKey)) {
            // These marks belong to kPlain, so the set test below would let them through. They are
            // caught first: with key "a=b" and value "c=d" the text is "a%3Db=c=d", and a literal
            // '+' becomes "%2B" so that it is not read as a space.
            appendEscaped(out, c);
        } else {
            out += encoded(std::string_view(&c, 1), kQueryOutputSet);
        }
    }
    return out;
}

std::string hexVersion(uint8_t version) {
    // Two digits are enough for any uint8_t, up to "ff".
    std::array<char, 2> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), version, 16).ptr;
    return {digits.data(), end};
}

}  // namespace

std::string Url::buildText() const {
    const Parts& p = parts();
    std::string out;
    if (!p.scheme.empty()) out += p.scheme + ':';
    if (!p.host.empty()) {
        out += "//";
        if (!p.userInfo.empty()) out += encoded(p.userInfo, kUserSet) + '@';
        if (p.ipVersion == kRegisteredName || p.ipVersion == kIpv4) {
            out += p.host;
        } else if (p.ipVersion == kIpv6) {
            out += '[' + p.host + ']';
        } else {
            out += "[v" + hexVersion(p.ipVersion) + '.' + p.host + ']';
        }
        // A default port is left out of the text even where the part still holds it.
        const bool defaultPort =
            (p.scheme == "http" && p.port == "80") || (p.scheme == "https" && p.port == "443");
        if (!p.port.empty() && !defaultPort) out += ':' + p.port;
    } else {
        if (!p.userInfo.empty()) throw build_error("User info defined, but host is empty");
        if (!p.port.empty()) throw build_error("Port defined, but host is empty");
        // Without a '/', find gives npos, the largest size_t, so a colon anywhere then counts as
        // in the first segment. "a:b/c" is refused, as "a" would read as a scheme, while "a/b:c"
        // passes.
        const size_t colon = p.path.find(':');
        if (colon != std::string::npos && colon < p.path.find('/')) {
            throw build_error("The first segment of the relative path can't contain ':'");
        }
    }
    if (!p.path.empty()) {
        if (p.path.front() != '/' && !p.host.empty()) {
            throw build_error("Path must start with '/' when host is not empty");
        }
        out += encoded(p.path, kPathOutputSet);
    }
    for (size_t i = 0; i < p.query.size(); ++i) {
        const KeyVal& entry = p.query[i];
        if (entry.key.empty())
            throw build_error(i == 0 ? "First query entry has no key" : "A query entry has no key");
        out += i == 0 ? '?' : '&';
        out += queryEncoded(entry.key, true);
        // An entry with an empty value is written as its key alone, without '='.
        if (!entry.val.empty()) out += '=' + queryEncoded(entry.val, false);
    }
    if (!p.fragment.empty()) out += '#' + encoded(p.fragment, kQueryOutputSet);
    return out;
}

void Url::build_url() const {
    // buildText throws before the assignment, which is how a failed build keeps the old text and
    // leaves _built alone.
    _text = buildText();
    _built = true;
}

std::ostream& Url::output(std::ostream& out) const {
    const Parts& p = parts();
    out << "Url:{url(" << str() << ")";
    if (!p.scheme.empty()) out << " scheme(" << p.scheme << ")";
    if (!p.userInfo.empty()) out << " user_info(" << p.userInfo << ")";
    // The kind, not the host text, tells whether there is an authority. The cast to int prints a
    // number, since a uint8_t would go out as a character.
    if (p.ipVersion != kNoAuthority)
        out << " host(" << p.host << ") IPv(" << static_cast<int>(p.ipVersion) << ")";
    if (!p.port.empty()) out << " port(" << p.port << ")";
    if (!p.path.empty()) out << " path(" << p.path << ")";
    if (!p.query.empty()) {
        std::string entries;
        for (const KeyVal& entry : p.query) entries += "<key(" + entry.key + ") val(" + entry.val + ")> ";
        // Each entry ends in a space, so the last one is dropped; the query is not empty here, so
        // there is one to drop.
        entries.pop_back();
        out << " query(" << entries << ")";
    }
    if (!p.fragment.empty()) out << "fragment(" << p.fragment << ") ";
    return out << "}";
}
