/*
 * Classifies URL characters, checks single parts, and rewrites IPv6 addresses, percent escapes and
 * dot segments. The character tests rest on classOf, which gives each character at most one bit,
 * so that a set is a mask of bits. The IPv6 check and its canonical form share one reader,
 * readIpv6, so that both accept the same addresses. Fields are views into the caller's text, which
 * must outlive them. The checks answer with a bool, while canonicalIpv6 and decoded throw on
 * malformed input.
 */
#include "Classes/online/UrlSyntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "Classes/online/Url.h"

namespace url_syntax {
namespace {

// '&', '+', ';' and '=' count as plain here, so code that writes a query must escape them itself
// where they would act as separators.
constexpr std::string_view kPlainMarks = "-._~!$&'()*+,;=";
// Eight groups of four digits and seven colons: 32 + 7.
constexpr size_t kMaxIpv6Length = 39;
constexpr size_t kIpv6Groups = 8;
/// Those that a dotted tail leaves to hexadecimal groups.
constexpr size_t kGroupsBeforeTail = 6;
constexpr size_t kMaxGroupDigits = 4;
constexpr unsigned kMaxPort = 65535;
constexpr unsigned kMaxIpv4Part = 255;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A result of 0 matches no set, which is how spaces, '#', brackets and control characters are kept
// out of all of them.
unsigned classOf(char c) {
    if (isLetter(c) || isDigit(c) || kPlainMarks.find(c) != std::string_view::npos) return kPlain;
    switch (c) {
        case '@': return kAt;
        case ':': return kColon;
        case '/': return kSlash;
        case '?': return kQuestion;
        case '%': return kPercent;
        default: return 0;
    }
}

/// Decimal with no leading zero but in "0" itself, compared by value however long it is.
bool isDecimalUpTo(std::string_view text, unsigned maximum) {
    if (text.empty() || !std::ranges::all_of(text, isDigit)) return false;
    if (text.size() > 1 && text[0] == '0') return false;
    unsigned value = 0;
    // A number too large for unsigned sets an error instead of wrapping round, so a very long run
    // of digits is refused like any other value above the maximum.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= maximum;
}

// Empty text has no fields, but a delimiter at either end or two in a row give empty ones:
// "1.2.3." has four, the last of them empty. Callers rely on this to refuse stray delimiters.
std::vector<std::string_view> fieldsOf(std::string_view text, char delimiter) {
    std::vector<std::string_view> fields;
    if (text.empty()) return fields;
    for (size_t start = 0;;) {
        const size_t end = text.find(delimiter, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

bool isGroup(std::string_view group) {
    return !group.empty() && group.size() <= kMaxGroupDigits && std::ranges::all_of(group, isHexDigit);
}

/// The groups of one side of "::", or of a whole address without one. Only the last side may end in a dotted
/// tail, which is left out of `groups`. False when a group is malformed.
bool readGroups(std::string_view side, bool mayEndInTail, std::vector<uint16_t>& groups, bool& hasTail) {
    // An empty side, such as the one before "::1", gives no fields and passes with no groups.
    std::vector<std::string_view> fields = fieldsOf(side, ':');
    if (mayEndInTail && !fields.empty() && fields.back().find('.') != std::string_view::npos) {
        if (!isIpv4(fields.back())) return false;
        hasTail = true;
        fields.pop_back();
    }
    for (std::string_view field : fields) {
        if (!isGroup(field)) return false;
        unsigned value = 0;
        // The result needs no check: isGroup has allowed one to four hexadecimal digits, at most
        // ffff, which also fits the 16 bits of the cast.
        std::from_chars(field.data(), field.data() + field.size(), value, 16);
        groups.push_back(static_cast<uint16_t>(value));
    }
    return true;
}

// `head` holds the groups before "::", or all of them when nothing is compressed, and `tail` those
// after it. `dottedTail` is a view into the text that was read, so it must not outlive that text.
struct Ipv6 {
    std::vector<uint16_t> head;
    std::vector<uint16_t> tail;
    bool compressed = false;
    bool hasTail = false;
    std::string_view dottedTail;
};

bool readIpv6(std::string_view text, Ipv6& address) {
    if (text.size() < 2 || text.size() > kMaxIpv6Length) return false;
    if (text == "::") {
        address.compressed = true;
        return true;
    }
    // A colon at either end is allowed only as half of a "::"; ":1::2" and "1::2:" are refused.
    if (text.front() == ':' && !text.starts_with("::")) return false;
    if (text.back() == ':' && !text.ends_with("::")) return false;
    const size_t gap = text.find("::");
    address.compressed = gap != std::string_view::npos;
    // The search starts one character after the first find, not two, so that ":::" is refused as
    // well.
    if (address.compressed && text.find("::", gap + 1) != std::string_view::npos) return false;

    if (address.compressed) {
        const std::string_view before = text.substr(0, gap);
        const std::string_view after = text.substr(gap + 2);
        // No dotted tail is allowed before "::", since it may stand only at the very end of the
        // address.
        if (!readGroups(before, false, address.head, address.hasTail)) return false;
        if (!readGroups(after, true, address.tail, address.hasTail)) return false;
    } else if (!readGroups(text, true, address.head, address.hasTail)) {
        return false;
    }
    // The dotted tail is the last field, so it starts after the last colon.
    if (address.hasTail) address.dottedTail = text.substr(text.rfind(':') + 1);
    // A dotted tail is worth two groups.
    const size_t groups = address.head.size() + address.tail.size() + (address.hasTail ? 2 : 0);
    if (address.hasTail && address.head.size() + address.tail.size() > kGroupsBeforeTail) return false;
    // "::" must stand for at least one group, so "1:2:3:4:5:6:7::" passes with seven, but eight
    // groups and a "::" do not. Without it, the count must be exactly eight.
    return address.compressed ? groups < kIpv6Groups : groups == kIpv6Groups;
}

// to_chars writes lower case without padding, so 0x0DB8 becomes "db8" and 0 becomes "0".
std::string hexGroup(uint16_t group) {
    std::array<char, kMaxGroupDigits> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), group, 16).ptr;
    return {digits.data(), end};
}

}  // namespace

bool isIn(char c, unsigned set) {
    return (classOf(c) & set) != 0;
}

// True for empty text, so a caller that needs at least one character must test for that itself.
bool allIn(std::string_view text, unsigned set) {
    return std::ranges::all_of(text, [set](char c) { return isIn(c, set); });
}

bool isHexDigit(char c) {
    return hexValue(c) >= 0;
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isScheme(std::string_view text) {
    if (text.empty() || !isLetter(text[0])) return false;
    return std::ranges::all_of(
        text, [](char c) { return isLetter(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
}

bool isPort(std::string_view text) {
    return isDecimalUpTo(text, kMaxPort);
}

// The count of fields refuses "1.2.3", and the empty field in "1..2.3" fails the test of its
// parts.
bool isIpv4(std::string_view text) {
    const std::vector<std::string_view> parts = fieldsOf(text, '.');
    return parts.size() == 4 && std::ranges::all_of(parts, [](std::string_view part) {
               return isDecimalUpTo(part, kMaxIpv4Part);
           });
}

bool isIpv6(std::string_view text) {
    Ipv6 address;
    return readIpv6(text, address);
}

std::string canonicalIpv6(std::string_view text) {
    Ipv6 address;
    if (!readIpv6(text, address)) throw Url::parse_error("Invalid IPv6 address '" + std::string(text) + "'");
    // The dotted tail is kept as text, so only the first six groups are handled as numbers when
    // there is one.
    const size_t count = address.hasTail ? kGroupsBeforeTail : kIpv6Groups;
    std::vector<uint16_t> groups = address.head;
    // The zeros that "::" stands for go between head and tail: "1::2:3" grows from one group to
    // six, then gets 2 and 3. The group count checked by readIpv6 means that this never cuts the
    // head, and without "::" it changes nothing.
    groups.resize(count - address.tail.size(), 0);
    groups.insert(groups.end(), address.tail.begin(), address.tail.end());

    // The longest run of two or more zero groups, the first of equal ones.
    size_t runStart = 0;
    size_t runLength = 0;
    for (size_t start = 0; start < count;) {
        size_t end = start;
        while (end < count && groups[end] == 0) ++end;
        // The strict comparison keeps the first of equal runs, and a single zero group is not a
        // run. In 1:0:0:2:0:0:0:3 the run of three at index 4 replaces the run of two at index 1,
        // which gives "1:0:0:2::3".
        if (end - start >= 2 && end - start > runLength) {
            runStart = start;
            runLength = end - start;
        }
        // When no zero was found, end equals start, and the extra step is what keeps the loop
        // moving.
        start = end == start ? start + 1 : end;
    }

    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (runLength > 0 && i == runStart) {
            out += "::";
            // Together with the loop's own increment this passes the whole run.
            i += runLength - 1;
            continue;
        }
        // No colon goes before the first group or after "::", which already separates: the result
        // is "2001:db8::1", not "2001:db8:::1".
        if (!out.empty() && !out.ends_with("::")) out += ':';
        out += hexGroup(groups[i]);
    }
    if (address.hasTail) {
        // After a compressed run the tail needs no colon of its own: "::1.2.3.4" keeps its two.
        if (!out.ends_with("::")) out += ':';
        // The tail can be copied as it stands, because isIpv4 refuses leading zeros and so leaves
        // one spelling for each address.
        out += address.dottedTail;
    }
    return out;
}

bool looksLikeIpv4(std::string_view text, size_t minimum) {
    return text.size() >= minimum && std::ranges::all_of(text, [](char c) { return isDigit(c) || c == '.'; });
}

bool looksLikeIpv6(std::string_view text) {
    return text.size() >= 2 &&
           std::ranges::all_of(text, [](char c) { return isHexDigit(c) || c == '.' || c == ':'; });
}

std::string decoded(std::string_view text, bool queryForm) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%41" passes with i + 2 = 2 and size 3, while
            // "%4" throws.
            if (i + 2 >= text.size()) throw Url::parse_error("Invalid percent encoding");
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) throw Url::parse_error("Invalid percent encoding");
            // The decoded byte is not looked at again, so "%2541" becomes "%41" and not "A".
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            // Only a bare '+' becomes a space; one written as "%2B" goes through the branch above
            // and stays a plus.
            out += queryForm && c == '+' ? ' ' : c;
        }
    }
    return out;
}

// Splits the path at '/' and uses `kept` as a stack: "/a/./b/../c/" keeps a and c and gives
// "/a/c/". Empty segments are dropped too, so "a//b" becomes "a/b".
std::string withoutDotSegments(std::string_view path) {
    if (path.empty()) return {};
    const bool absolute = path.front() == '/';
    if (absolute) path.remove_prefix(1);
    const std::vector<std::string_view> segments = fieldsOf(path, '/');
    std::vector<std::string_view> kept;
    bool trailingSlash = false;
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string_view segment = segments[i];
        const bool last = i + 1 == segments.size();
        if (segment == "..") {
            // With nothing left to take back, ".." is ignored, so "/../a" becomes "/a".
            if (!kept.empty()) kept.pop_back();
        } else if (segment.empty() || segment == ".") {
            // Only an empty or "." segment at the very end sets this; one in the middle sets it to
            // false.
            trailingSlash = last;
        } else {
            kept.push_back(segment);
        }
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out += '/';
        out += kept[i];
    }
    // Without the second condition "/./" would become "//" instead of "/".
    if (trailingSlash && !kept.empty()) out += '/';
    return out;
}

}  // namespace url_syntax
