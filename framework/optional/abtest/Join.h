#pragma once

#include <string>

namespace qelvar {

/// The decimal forms of the integers, with the separator between each two; empty for an empty range.
template <class Iterator>
std::string join(Iterator first, Iterator last, const std::string& separator) {
    std::string text;
    for (Iterator at = first; at != last; ++at) {
        if (at != first) text += separator;
        text += std::to_string(*at);
    }
    return text;
}

}  // namespace qelvar
