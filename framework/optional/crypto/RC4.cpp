/*
 * Builds a permutation of 0 to 255 from the key, then draws stream bytes from it, swapping entries
 * as it goes.
 */
#include "framework/optional/crypto/RC4.h"

#include <utility>

namespace qelvar {

RC4::RC4(const uint8_t* key, int keyLength) : _key(key, key + keyLength) {
    for (int i = 0; i < kTableSize; ++i) {
        _state[i] = static_cast<uint8_t>(i);
        // Repeats the key over the table: with 5 key bytes, entry 7 takes byte 2. A length of 0
        // would divide by zero.
        _keyTable[i] = _key[i % keyLength];
    }
    uint8_t j = 0;
    for (int i = 0; i < kTableSize; ++i) {
        j = static_cast<uint8_t>(j + _state[i] + _keyTable[i]);
        std::swap(_state[i], _state[j]);
    }
}

void RC4::KeyStream(int n) {
    _stream.assign(n, 0);
    uint8_t i = 0;
    uint8_t j = 0;
    for (uint8_t& out : _stream) {
        ++i;
        j = static_cast<uint8_t>(j + _state[i]);
        std::swap(_state[i], _state[j]);
        out = _state[static_cast<uint8_t>(_state[i] + _state[j])];
    }
}

}  // namespace qelvar
