#pragma once

// Symmetric ciphers over byte strings, with keys that the caller supplies: RC4, and XXTEA in the form with a
// length word (see Xxtea.h). Safe on any thread.

#include <cstdint>

#include "engine/core/Bytes.h"

namespace qelvar {

class EncryptUtils {
public:
    EncryptUtils() = delete;

    /// `size` bytes; empty when the key does not hold 1 to 256 bytes, or memory runs out.
    static engine::Bytes RC4_Encrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                     uint32_t keyLength);
    /// The same as `RC4_Encrypt`, since RC4 is its own inverse.
    static engine::Bytes RC4_Decrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                     uint32_t keyLength);

    /// Empty only when memory runs out.
    static engine::Bytes xxtea_Encrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                       uint32_t keyLength);
    /// Empty when the data does not decrypt with the key.
    static engine::Bytes xxtea_Decrypt(const uint8_t* data, uint32_t size, const uint8_t* key,
                                       uint32_t keyLength);
};

}  // namespace qelvar
