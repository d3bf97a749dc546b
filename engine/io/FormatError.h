#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// How the readers of files give up. Their loaders catch it and log it; it never reaches the game.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A word from a file, cut to a length that suits the log. A zero byte would end the line there.
inline std::string printable(std::string_view word) {
    constexpr size_t kLongest = 64;
    std::string shown(word.substr(0, kLongest));
    std::ranges::replace(shown, '\0', '?');
    return shown;
}

inline std::string inQuotes(std::string_view word) {
    return '"' + printable(word) + '"';
}

}  // namespace engine
