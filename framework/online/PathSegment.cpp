/*
 * Percent-encodes text byte by byte for use in a URL path.
 */
#include "framework/online/PathSegment.h"

namespace qelvar {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string segmentEncoded(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            // A plain char may be negative from 0x80 up and would give a negative index. The UTF-8
            // bytes C3 A9 come out as "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            out += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        }
    }
    return out;
}

bool canBeSegment(std::string_view text) {
    return !text.empty() && text != "." && text != "..";
}

}  // namespace qelvar
