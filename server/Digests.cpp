#include "server/Digests.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "engine/core/Bytes.h"

namespace server {
namespace {

using engine::Bytes;

Bytes digestOf(std::string_view content, const EVP_MD* method) {
    Bytes digest(EVP_MD_get_size(method));
    if (!EVP_Digest(content.data(), content.size(), digest.data(), nullptr, method, nullptr)) {
        throw std::runtime_error("the system does not offer a digest");
    }
    return digest;
}

std::string toHex(const Bytes& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace

std::string md5Base64(std::string_view content) {
    const Bytes digest = digestOf(content, EVP_md5());
    Bytes text(2 * digest.size());
    text.resize(EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digest.size())));
    return std::string(engine::asText(text));
}

std::string md5Hex(std::string_view content) {
    return toHex(digestOf(content, EVP_md5()));
}

std::string sha256Hex(std::string_view content) {
    return toHex(digestOf(content, EVP_sha256()));
}

std::string randomToken() {
    constexpr int kSize = 16;
    Bytes bytes(kSize);
    if (RAND_bytes(bytes.data(), kSize) != 1) throw std::runtime_error("the system gives no random bytes");
    return toHex(bytes);
}

}  // namespace server
