/*
 * Wraps the engine's MD5 hasher in an incremental class, with one-call helpers for texts and whole
 * files. Bytes pass through update() into the hasher, finalize() stores the digest, and
 * hexdigest() reads that stored value. The helpers md5() and fileMd5() give hexadecimal digits,
 * while computeMD5() and computeFileMD5() give Base64, so the two kinds cannot be compared with
 * each other.
 */
#include "framework/util/Md5.h"

#include <ostream>

using namespace engine;

namespace {

/// 32 lower-case hexadecimal digits.
std::string hexOf(const Md5Digest& digest) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // The high half of the byte comes first: 167 is 10 * 16 + 7 and gives "a7".
    for (const uint8_t byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace

MD5::MD5(std::string_view text) {
    _hasher.add(asBytes(text));
    finalize();
}

// Assigning a new object also drops the stored digest, which finalize() would otherwise keep.
void MD5::init() {
    *this = MD5();
}

void MD5::update(const unsigned char* bytes, uint32_t length) {
    _hasher.add({bytes, length});
}

void MD5::update(const char* bytes, uint32_t length) {
    _hasher.add(asBytes({bytes, length}));
}

MD5& MD5::finalize() {
    if (!_digest) _digest = _hasher.finish();
    return *this;
}

std::string MD5::hexdigest() const {
    return _digest ? hexOf(*_digest) : std::string();
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) {
    return out << digest.hexdigest();
}

std::string md5(std::string_view text) {
    return MD5(text).hexdigest();
}

namespace qelvar {

std::string computeMD5(std::string_view text) {
    return toBase64(md5Of(asBytes(text)));
}

std::string computeFileMD5(const std::string& path) {
    const auto digest = md5OfFile(path);
    return digest ? toBase64(*digest) : std::string();
}

std::optional<std::string> fileMd5(const std::string& path) {
    const auto digest = md5OfFile(path);
    return digest ? std::optional(hexOf(*digest)) : std::nullopt;
}

}  // namespace qelvar
