#pragma once

// The Corrected Block TEA (XXTEA) over byte strings. The data is taken as little-endian 32-bit words with one
// more word that holds its length, which decryption checks; there is no other check of integrity. The key is
// always 16 bytes: a longer one gives its first 16, a shorter one is padded with zero bytes. Safe on any
// thread.

#include <cstdint>

namespace qelvar {

/// A new block of 4 * (words + 1) bytes and a 0 after them, which the caller releases with `free`; its length
/// without the 0 goes to `outLength`. Null (and 0) only when memory runs out.
uint8_t* xxtea_encrypt(const uint8_t* data, uint32_t size, const uint8_t* key, uint32_t keyLength,
                       uint32_t* outLength);

/// The data that was encrypted, with a 0 after it, in a new block that the caller releases with `free`; its
/// length without the 0 goes to `outLength`. Null (and 0) when the length word does not fit, which a wrong
/// key or damaged data almost always causes, and always for data of 4 bytes or fewer.
uint8_t* xxtea_decrypt(const uint8_t* data, uint32_t size, const uint8_t* key, uint32_t keyLength,
                       uint32_t* outLength);

}  // namespace qelvar
