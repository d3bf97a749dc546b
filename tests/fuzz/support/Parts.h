#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

/// Between the files of one input that a reader takes together, such as an atlas and its skeleton. A line
/// of its own, so that the seeds can be put together with a text tool.
inline constexpr std::string_view kPartBreak = "\n--part--\n";

/// The input cut at each break, into at least `count` parts: those missing are empty.
std::vector<std::string_view> partsOf(const uint8_t* data, size_t size, size_t count);

}  // namespace fuzz
