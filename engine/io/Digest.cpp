/*
 * Computes MD5 digests through OpenSSL and encodes bytes as Base64. A null context is the hasher's
 * one mark of failure: the step that fails drops it, later steps skip their work, and the caller
 * learns of it from the empty result at the end.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Md5Hasher::Md5Hasher() : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (_context && EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr)) return;
    logError("Cannot make a digest: this system's OpenSSL offers no MD5");
    _context.reset();
}

void Md5Hasher::add(ByteView chunk) {
    if (_context && !EVP_DigestUpdate(_context.get(), chunk.data(), chunk.size())) _context.reset();
}

std::optional<Md5Digest> Md5Hasher::finish() {
    // Moving the context out leaves the member null, which ends the hasher, and frees the context
    // on return.
    const auto context = std::move(_context);
    Md5Digest digest;
    if (!context || !EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) return std::nullopt;
    return digest;
}

Md5Digest md5Of(ByteView content) {
    Md5Hasher hasher;
    hasher.add(content);
    return hasher.finish().value_or(Md5Digest{});
}

std::optional<Md5Digest> md5OfFile(const std::string& path) {
    Md5Hasher hasher;
    const auto add = [&](ByteView chunk) {
        hasher.add(chunk);
        return true;
    };
    return Files::shared().readChunks(path, add) ? hasher.finish() : std::nullopt;
}

std::string toBase64(ByteView content) {
    // The encoder takes lengths as `int`. Blocks of three bytes leave no padding in the middle.
    constexpr size_t kTriplesAtOnce = 1024;
    // Three bytes become four characters, and the encoder adds a terminating zero, hence the one
    // extra byte.
    std::array<uint8_t, 4 * kTriplesAtOnce + 1> encoded;
    std::string text;
    while (!content.empty()) {
        // For 3073 bytes, the first round turns 3072 into 4096 characters and the second turns the
        // last byte into four, two of them padding.
        const size_t count = std::min(content.size(), 3 * kTriplesAtOnce);
        const int length = EVP_EncodeBlock(encoded.data(), content.data(), static_cast<int>(count));
        text += asText(ByteView(encoded).first(length));
        content = content.subspan(count);
    }
    return text;
}

}  // namespace engine
