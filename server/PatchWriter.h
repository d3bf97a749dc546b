#pragma once

// Writes patches in the BSDIFF40 format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A patch that turns the old content into the new. It compares the two position by position and looks for
/// nothing that has moved, so it is small only where bytes stay in place.
std::string makePatch(std::string_view oldContent, std::string_view newContent);

/// One triple of a patch's control block.
struct PatchStep {
    /// Bytes of `diff` to add to as many old bytes.
    int64_t add = 0;
    /// Bytes of `extra` to copy.
    int64_t copy = 0;
    /// How far the old position then moves.
    int64_t seek = 0;
};

struct PatchParts {
    int64_t newSize = 0;
    std::vector<PatchStep> steps;
    std::string diff;
    std::string extra;
};

/// Checks nothing, so that a test can write a patch that lies.
std::string encodePatch(const PatchParts& parts);

}  // namespace server
