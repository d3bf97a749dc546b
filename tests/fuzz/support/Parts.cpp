/*
 * Cuts an input into views of its own bytes, copying nothing, so the parts are good only as long
 * as the data is.
 */
#include "tests/fuzz/support/Parts.h"

namespace fuzz {

std::vector<std::string_view> partsOf(const uint8_t* data, size_t size, size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    for (size_t end = rest.find(kPartBreak); end != std::string_view::npos; end = rest.find(kPartBreak)) {
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + kPartBreak.size());
    }
    parts.push_back(rest);
    // Only grows the list: one part with a count of 3 gains two empty ones, while five stay five.
    if (parts.size() < count) parts.resize(count);
    return parts;
}

}  // namespace fuzz
