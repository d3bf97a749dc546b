#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"

struct evp_md_ctx_st;

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;

/// Digests content that comes piece by piece.
class Md5Hasher {
public:
    Md5Hasher();

    void add(ByteView chunk);
    /// Ends it: later calls do nothing. No digest, and a log line, where the system offers no MD5.
    std::optional<Md5Digest> finish();

private:
    /// Null once it has failed or finished.
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

Md5Digest md5Of(ByteView content);

/// Reads the file piece by piece, through `Files`. Nothing when it cannot be read.
std::optional<Md5Digest> md5OfFile(const std::string& path);

/// The standard alphabet, with padding and with no line breaks.
std::string toBase64(ByteView content);

}  // namespace engine
