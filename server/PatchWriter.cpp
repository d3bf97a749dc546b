/*
 * Makes a patch in two steps: the contents are compared into plain parts, which are then packed as
 * three bzip2 blocks behind a 32-byte header. A test can fill in the parts itself and use the
 * second step alone.
 */
#include "server/PatchWriter.h"

#include <bzlib.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

/// Sign and magnitude, least significant byte first.
std::string encodeNumber(int64_t number) {
    constexpr uint64_t kSign = uint64_t{1} << 63;
    const auto bits = static_cast<uint64_t>(number);
    // Negating the unsigned value gives the magnitude without signed overflow: -5 becomes the
    // bytes 05 00 00 00 00 00 00 80.
    const uint64_t encoded = number < 0 ? -bits | kSign : bits;
    std::string bytes;
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(encoded >> shift);
    return bytes;
}

// Takes a copy because the library wants a pointer to mutable input.
std::string compress(std::string content) {
    constexpr int kBlockSize = 1;
    // The most that the library may need.
    auto size = static_cast<unsigned>(content.size() + content.size() / 100 + 601);
    std::string packed(size, '\0');
    if (BZ2_bzBuffToBuffCompress(packed.data(), &size, content.data(), static_cast<unsigned>(content.size()),
                                 kBlockSize, 0, 0) != BZ_OK) {
        throw std::runtime_error("cannot compress a patch");
    }
    // The call has replaced the capacity in `size` with the length it wrote.
    packed.resize(size);
    return packed;
}

}  // namespace

// From "abcd" to "abxdef", `diff` is 0, 0, 21, 0 and `extra` is "ef", with a single step that adds
// 4 and copies 2. When the new content is the shorter one, `extra` is empty.
std::string makePatch(std::string_view oldContent, std::string_view newContent) {
    const size_t overlap = std::min(oldContent.size(), newContent.size());
    PatchParts parts{.newSize = std::ssize(newContent),
                     .diff = std::string(overlap, '\0'),
                     .extra = std::string(newContent.substr(overlap))};
    // The difference wraps modulo 256, and equal bytes become zeros, which pack well.
    for (size_t i = 0; i < overlap; ++i) parts.diff[i] = static_cast<char>(newContent[i] - oldContent[i]);
    parts.steps.push_back({.add = std::ssize(parts.diff), .copy = std::ssize(parts.extra)});
    return encodePatch(parts);
}

std::string encodePatch(const PatchParts& parts) {
    std::string triples;
    for (const PatchStep& step : parts.steps) {
        triples += encodeNumber(step.add) + encodeNumber(step.copy) + encodeNumber(step.seek);
    }
    // Packed before the header is written, because that holds the packed lengths of these two
    // blocks. The third has no length there and runs to the end.
    const std::string control = compress(triples);
    const std::string diff = compress(parts.diff);
    return "BSDIFF40" + encodeNumber(std::ssize(control)) + encodeNumber(std::ssize(diff)) +
           encodeNumber(parts.newSize) + control + diff + compress(parts.extra);
}

}  // namespace server
