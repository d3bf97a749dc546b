/*
 * Wraps the two raw ciphers so that callers get engine::Bytes and see running out of memory as an
 * empty result, not an exception. The RC4 pair runs one shared routine, while the XXTEA pair goes
 * through takeBlock, which copies and releases the malloc block.
 */
#include "framework/optional/crypto/EncryptUtils.h"

#include <cstdlib>
#include <limits>
#include <new>

#include "framework/optional/crypto/RC4.h"
#include "framework/optional/crypto/Xxtea.h"

namespace qelvar {
namespace {

using Cipher = uint8_t* (*)(const uint8_t*, uint32_t, const uint8_t*, uint32_t, uint32_t*);

engine::Bytes takeBlock(Cipher cipher, const uint8_t* data, uint32_t size, const uint8_t* key,
                        uint32_t keyLength) {
    uint32_t length = 0;
    uint8_t* block = cipher(data, size, key, keyLength, &length);
    engine::Bytes out;
    // Caught here because the block is a raw pointer: an exception leaving this function would
    // skip the free below.
    try {
        if (length != 0) out.assign(block, block + length);
    } catch (const std::bad_alloc&) {
        out.clear();
    }
    std::free(block);
    return out;
}

}  // namespace

// A fresh RC4 for each call starts the key stream at its beginning, so a second pass undoes the
// first: 0x41 ^ 0x0F = 0x4E, and 0x4E ^ 0x0F = 0x41.
engine::Bytes EncryptUtils::RC4_Encrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                        uint32_t keyLength) {
    // KeyStream counts in int, so a larger size is refused before the cast below.
    if (!RC4::isValidKeyLength(keyLength) || size > std::numeric_limits<int>::max()) return {};
    try {
        engine::Bytes out(data, data + size);
        RC4 cipher(key, static_cast<int>(keyLength));
        cipher.KeyStream(static_cast<int>(size));
        for (uint32_t k = 0; k < size; ++k) out[k] ^= cipher.keyStream()[k];
        return out;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

engine::Bytes EncryptUtils::RC4_Decrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                        uint32_t keyLength) {
    return RC4_Encrypt(data, size, key, keyLength);
}

engine::Bytes EncryptUtils::xxtea_Encrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                          uint32_t keyLength) {
    return takeBlock(xxtea_encrypt, data, size, key, keyLength);
}

engine::Bytes EncryptUtils::xxtea_Decrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                          uint32_t keyLength) {
    return takeBlock(xxtea_decrypt, data, size, key, keyLength);
}

}  // namespace qelvar
