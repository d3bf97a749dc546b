/*
 * Turns bytes into 32-bit words, enciphers them in place and turns them back into a malloc block.
 * Encryption appends the byte count as a last word before enciphering, and decryption uses that
 * word both to cut off the padding and to judge whether the result is plausible. Both directions
 * must agree on the mixing function, the round count and the order of the sums, so a change to one
 * needs its mirror in the other.
 */
#include "framework/optional/crypto/Xxtea.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace qelvar {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyBytes = 16;
constexpr size_t kWordBytes = 4;

using Key = std::array<uint32_t, 4>;
using Words = std::vector<uint32_t>;

// Bytes past the available ones count as 0, so two bytes 01 02 give 0x0201.
uint32_t readWord(const uint8_t* bytes, size_t available) {
    uint32_t word = 0;
    for (size_t i = 0; i < kWordBytes && i < available; ++i)
        word |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return word;
}

Key keyOf(const uint8_t* key, uint32_t keyLength) {
    std::array<uint8_t, kKeyBytes> padded{};
    if (keyLength > 0) std::memcpy(padded.data(), key, std::min<size_t>(keyLength, kKeyBytes));
    Key words;
    for (size_t i = 0; i < words.size(); ++i) words[i] = readWord(&padded[i * kWordBytes], kWordBytes);
    return words;
}

/// The last word zero-padded.
Words wordsOf(const uint8_t* data, uint32_t size) {
    // Rounds up: 5 bytes make (5 + 3) / 4 = 2 words.
    Words words((size + kWordBytes - 1) / kWordBytes);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = readWord(data + i * kWordBytes, size - i * kWordBytes);
    return words;
}

/// `length` bytes of the words, and a 0 after them; null when memory runs out.
uint8_t* blockOf(const Words& words, uint32_t length, uint32_t* outLength) {
    // Widened before the addition, so that the extra byte cannot wrap a 32-bit length to 0 where
    // size_t is wider.
    auto* block = static_cast<uint8_t*>(std::malloc(size_t{length} + 1));
    if (!block) return nullptr;
    for (uint32_t i = 0; i < length; ++i)
        block[i] = static_cast<uint8_t>(words[i / kWordBytes] >> (8 * (i % kWordBytes)));
    block[length] = 0;
    *outLength = length;
    return block;
}

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

uint32_t roundsFor(size_t n) {
    // Short data gets more rounds: 2 words take 6 + 26 = 32, and 53 or more take 6.
    return static_cast<uint32_t>(6 + 52 / n);
}

/// Needs at least two words.
void encipher(Words& v, const Key& k) {
    const size_t n = v.size();
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    for (uint32_t rounds = roundsFor(n); rounds > 0; --rounds) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        for (size_t p = 0; p < n; ++p) {
            const uint32_t y = v[(p + 1) % n];
            // The new word becomes z for the next one, so a change is carried along the whole
            // array.
            z = v[p] += mix(sum, y, z, p, e, k);
        }
    }
}

/// Needs at least two words.
void decipher(Words& v, const Key& k) {
    const size_t n = v.size();
    uint32_t rounds = roundsFor(n);
    // The sum that encipher ends on, modulo 2^32; the rounds then step it back down.
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    for (; rounds > 0; --rounds) {
        const uint32_t e = (sum >> 2) & 3;
        // Runs backwards, so that each word meets the same neighbours as in encipher: the next one
        // already restored, the previous one still enciphered.
        for (size_t p = n; p-- > 0;) {
            const uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        sum -= kDelta;
    }
}

}  // namespace

uint8_t* xxtea_encrypt(const uint8_t* data, uint32_t size, const uint8_t* key, uint32_t keyLength,
                       uint32_t* outLength) {
    *outLength = 0;
    try {
        Words words = wordsOf(data, size);
        words.push_back(size);
        // Empty data leaves just the length word, which is too short for the cipher and goes out
        // as it is.
        if (words.size() >= 2) encipher(words, keyOf(key, keyLength));
        return blockOf(words, static_cast<uint32_t>(words.size() * kWordBytes), outLength);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

uint8_t* xxtea_decrypt(const uint8_t* data, uint32_t size, const uint8_t* key, uint32_t keyLength,
                       uint32_t* outLength) {
    *outLength = 0;
    try {
        Words words = wordsOf(data, size);
        if (words.empty()) return nullptr;
        if (words.size() >= 2) decipher(words, keyOf(key, keyLength));
        const uint32_t length = words.back();
        // With 3 words the capacity is 12, of which 4 bytes are the length word, so only lengths 5
        // to 8 fit: fewer would have needed fewer words.
        const auto capacity = static_cast<uint32_t>(words.size() * kWordBytes);
        // Unsigned, so that a single word never passes.
        if (length < capacity - 7 || length > capacity - 4) return nullptr;
        return blockOf(words, length, outLength);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace qelvar
