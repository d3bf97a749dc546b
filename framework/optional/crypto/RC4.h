#pragma once

// The state of the RC4 stream cipher for one key. RC4 has no initial bytes dropped here, so what it makes
// equals any standard RC4 for the same key. Each instance is its own: use one per thread.

#include <array>
#include <cstdint>
#include <vector>

namespace qelvar {

class RC4 {
public:
    static constexpr int kMaxKeyLength = 256;

    static bool isValidKeyLength(uint32_t length) { return length >= 1 && length <= kMaxKeyLength; }

    /// Runs the key schedule. The key must hold 1 to `kMaxKeyLength` bytes (see `isValidKeyLength`).
    RC4(const uint8_t* key, int keyLength);

    /// Replaces the key stream with the next n bytes of the state table, whose counters start at 0 on every
    /// call; the table keeps its permutation from one call to the next.
    void KeyStream(int n);
    const std::vector<uint8_t>& keyStream() const { return _stream; }

private:
    static constexpr int kTableSize = 256;

    std::vector<uint8_t> _key;
    std::vector<uint8_t> _stream;
    std::array<uint8_t, kTableSize> _state{};
    std::array<uint8_t, kTableSize> _keyTable{};
};

}  // namespace qelvar
