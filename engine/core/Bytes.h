#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
/// Takes content piece by piece. Returning false stops the reader, which then fails.
using ChunkSink = std::function<bool(ByteView)>;
/// Hands all its content to a sink; false if it could not.
using ChunkSource = std::function<bool(const ChunkSink&)>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
