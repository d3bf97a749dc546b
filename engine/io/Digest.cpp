#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::optional<Md5Digest> digestOf(const ChunkSource& source) {
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) {
        logError("Cannot make a digest: this system's OpenSSL offers no MD5");
        return std::nullopt;
    }
    const auto add = [&](ByteView chunk) {
        return EVP_DigestUpdate(context.get(), chunk.data(), chunk.size()) == 1;
    };
    Md5Digest digest;
    if (!source(add) || !EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) return std::nullopt;
    return digest;
}

}  // namespace

Md5Digest md5Of(ByteView content) {
    return digestOf([content](const ChunkSink& sink) { return sink(content); }).value_or(Md5Digest{});
}

std::optional<Md5Digest> md5OfFile(const std::string& path) {
    return digestOf([&](const ChunkSink& sink) { return Files::shared().readChunks(path, sink); });
}

std::string toBase64(ByteView content) {
    // The encoder takes lengths as `int`. Blocks of three bytes leave no padding in the middle.
    constexpr size_t kTriplesAtOnce = 1024;
    std::array<uint8_t, 4 * kTriplesAtOnce + 1> encoded;
    std::string text;
    while (!content.empty()) {
        const size_t count = std::min(content.size(), 3 * kTriplesAtOnce);
        const int length = EVP_EncodeBlock(encoded.data(), content.data(), static_cast<int>(count));
        text += asText(ByteView(encoded).first(length));
        content = content.subspan(count);
    }
    return text;
}

}  // namespace engine
