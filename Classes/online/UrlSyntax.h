#pragma once

// The pieces of URL syntax that both taking a URL apart and setting its parts need. ASCII only: a byte of 128
// or above belongs to no class.

#include <string>
#include <string_view>

namespace url_syntax {

enum CharClass : unsigned {
    kPlain = 1,
    kAt = 2,
    kColon = 4,
    kSlash = 8,
    kQuestion = 16,
    kPercent = 32,
};

inline constexpr unsigned kHostSet = kPlain;
inline constexpr unsigned kUserSet = kPlain | kColon;
inline constexpr unsigned kPathSet = kPlain | kAt | kColon | kSlash | kPercent;
inline constexpr unsigned kQuerySet = kPlain | kAt | kColon | kSlash | kQuestion | kPercent;
inline constexpr unsigned kPathOutputSet = kPlain | kAt | kColon | kSlash;
inline constexpr unsigned kQueryOutputSet = kPlain | kAt | kColon | kSlash | kQuestion;

bool isIn(char c, unsigned set);
bool allIn(std::string_view text, unsigned set);
bool isHexDigit(char c);
int hexValue(char c);

/// A letter, then letters, digits, '+', '-' or '.'.
bool isScheme(std::string_view text);
/// Decimal, with no leading zero but in "0" itself, and at most 65535.
bool isPort(std::string_view text);
/// Four decimal parts of 0 to 255, with no leading zero but in "0" itself.
bool isIpv4(std::string_view text);
bool isIpv6(std::string_view text);
/// Of a valid IPv6 address: lower case, no leading zeros, the longest run of zero groups as "::".
std::string canonicalIpv6(std::string_view address);
/// Digits and dots only, and at least `minimum` of them.
bool looksLikeIpv4(std::string_view text, size_t minimum);
/// Hexadecimal digits, dots and colons only, and at least two of them.
bool looksLikeIpv6(std::string_view text);

/// Throws `Url::parse_error` on a '%' without two hexadecimal digits. The query's form also reads '+' as a
/// space.
std::string decoded(std::string_view text, bool queryForm = false);
std::string withoutDotSegments(std::string_view path);

}  // namespace url_syntax
