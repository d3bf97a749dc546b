#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest md5Of(ByteView content);

/// Reads the file piece by piece, through `Files`. Nothing when it cannot be read.
std::optional<Md5Digest> md5OfFile(const std::string& path);

/// The standard alphabet, with padding and with no line breaks.
std::string toBase64(ByteView content);

}  // namespace engine
