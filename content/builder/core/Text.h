/*
 * Replaces text in a single pass from the left.
 */
#pragma once

#include <string>
#include <string_view>

namespace content {

// `from` must not be empty. Replacements are not searched again: "aaa" with "aa" to "b" gives
// "ba".
inline std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace content
