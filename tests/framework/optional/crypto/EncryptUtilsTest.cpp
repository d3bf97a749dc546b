#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/optional/crypto/EncryptUtils.h"
#include "framework/optional/crypto/RC4.h"
#include "framework/optional/crypto/Xxtea.h"

namespace {

using engine::Bytes;
using qelvar::EncryptUtils;
using testing::IsEmpty;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes fromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

Bytes rc4(const Bytes& data, const Bytes& key) {
    return EncryptUtils::RC4_Encrypt(data.data(), data.size(), key.data(), key.size());
}

Bytes xxteaEncrypt(const Bytes& data, const Bytes& key) {
    return EncryptUtils::xxtea_Encrypt(data.data(), data.size(), key.data(), key.size());
}

Bytes xxteaDecrypt(const Bytes& data, const Bytes& key) {
    return EncryptUtils::xxtea_Decrypt(data.data(), data.size(), key.data(), key.size());
}

TEST(RC4Test, MatchesThePublishedVectors) {
    // The key streams at offset 0 of RFC 6229, for the 40-bit, the 64-bit and the 128-bit key.
    EXPECT_EQ(rc4(Bytes(16, 0), fromHex("0102030405")), fromHex("b2396305f03dc027ccc3524a0a1118a8"));
    EXPECT_EQ(rc4(Bytes(16, 0), fromHex("0102030405060708")), fromHex("97ab8a1bf0afb96132f2f67258da15a8"));
    EXPECT_EQ(rc4(Bytes(16, 0), fromHex("0102030405060708090a0b0c0d0e0f10")),
              fromHex("9ac7cc9a609d1ef7b2932899cde41b97"));

    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } classic[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const auto& [key, plain, cipher] : classic) {
        EXPECT_EQ(rc4(bytesOf(plain), bytesOf(key)), fromHex(cipher)) << key;
        const Bytes sealed = fromHex(cipher);
        EXPECT_EQ(EncryptUtils::RC4_Decrypt(sealed.data(), sealed.size(),
                                            reinterpret_cast<const uint8_t*>(key), std::strlen(key)),
                  bytesOf(plain))
            << key;
    }
}

TEST(RC4Test, TakesKeysOfOneTo256Bytes) {
    // Derived with a plain RC4 in Python:
    //   S = list(range(256)); j = 0
    //   for i in range(256): j = (j + S[i] + key[i % len(key)]) % 256; S[i], S[j] = S[j], S[i]
    //   then i = j = 0 and for each byte: i += 1; j += S[i]; swap; out S[(S[i] + S[j]) % 256], all mod 256
    // for the key bytes 255, 254, ..., 0.
    Bytes longest(256);
    for (int i = 0; i < 256; ++i) longest[i] = static_cast<uint8_t>(255 - i);
    EXPECT_EQ(rc4(Bytes(8, 0), longest), fromHex("2ef8cd77a97824fe"));
    EXPECT_EQ(rc4(bytesOf("x"), Bytes{0}).size(), 1u);

    Bytes tooLong(257, 1);
    EXPECT_THAT(rc4(bytesOf("data"), tooLong), IsEmpty());
    EXPECT_THAT(rc4(bytesOf("data"), Bytes()), IsEmpty());
    EXPECT_THAT(rc4(Bytes(), bytesOf("Key")), IsEmpty());
}

TEST(RC4Test, EachKeyStreamStartsItsCountersAfresh) {
    const Bytes key = bytesOf("Key");
    qelvar::RC4 cipher(key.data(), static_cast<int>(key.size()));
    cipher.KeyStream(4);
    const Bytes first = cipher.keyStream();
    EXPECT_EQ(first, rc4(Bytes(4, 0), key));
    // The table goes on from where the first stream left it, but i and j start at 0 again: a stream that
    // went on from the first would read b734ca72. Worked out with the Python lines of the test above.
    cipher.KeyStream(4);
    EXPECT_EQ(cipher.keyStream(), fromHex("557b30ff"));
}

TEST(XxteaTest, MatchesAVectorWorkedOutApart) {
    // From a few lines of Python that follow the published algorithm:
    //   k = struct.unpack("<4I", (key + b"\0" * 16)[:16]); v = the data's words, zero-padded, then len(data)
    //   rounds = 6 + 52 // n; s = 0; z = v[n - 1]
    //   each round: s += 0x9E3779B9; e = (s >> 2) & 3
    //     for p in range(n): y = v[(p + 1) % n]
    //       v[p] += ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((s ^ y) + (k[(p & 3) ^ e] ^ z)); z = v[p]
    //   (all modulo 2 ** 32), written out little-endian.
    EXPECT_EQ(xxteaEncrypt(bytesOf("hello"), bytesOf("0123456789abcdef")),
              fromHex("44b08d5d74d5d9c96a2daedd"));
    // A key of 6 bytes is padded with zero bytes.
    EXPECT_EQ(xxteaEncrypt(bytesOf("The quick brown fox"), bytesOf("secret")),
              fromHex("14ee59724216d8c15ada6c838929b0ec31f175a08ae57a1d"));
}

TEST(XxteaTest, DecryptsWhatItEncryptedAndNothingElse) {
    const Bytes key = bytesOf("0123456789abcdef");
    for (const std::string& text : {std::string("a"), std::string("hello"), std::string("four"),
                                    std::string(1000, 'z'), std::string("\0\1\2", 3)}) {
        const Bytes sealed = xxteaEncrypt(bytesOf(text), key);
        EXPECT_EQ(sealed.size(), 4 * ((text.size() + 3) / 4 + 1)) << text;
        EXPECT_EQ(xxteaDecrypt(sealed, key), bytesOf(text)) << text;
        EXPECT_THAT(xxteaDecrypt(sealed, bytesOf("0123456789abcdeF")), IsEmpty()) << text;
    }
    EXPECT_EQ(xxteaEncrypt(bytesOf("hello"), key).size(), 12u);

    // Empty data is the length word alone, which nothing decrypts.
    EXPECT_EQ(xxteaEncrypt(Bytes(), key), Bytes(4, 0));
    EXPECT_THAT(xxteaDecrypt(Bytes(4, 0), key), IsEmpty());
    EXPECT_THAT(xxteaDecrypt(bytesOf("abc"), key), IsEmpty());
    EXPECT_THAT(xxteaDecrypt(Bytes(), key), IsEmpty());

    Bytes damaged = xxteaEncrypt(bytesOf("hello"), key);
    damaged[0] ^= 1;
    EXPECT_THAT(xxteaDecrypt(damaged, key), IsEmpty());
}

TEST(XxteaTest, UsesSixteenKeyBytes) {
    const Bytes data = bytesOf("some secret text");
    EXPECT_EQ(xxteaEncrypt(data, bytesOf("0123456789abcdefGHIJ")),
              xxteaEncrypt(data, bytesOf("0123456789abcdef")));
    Bytes padded = bytesOf("0123456789");
    padded.resize(16, 0);
    EXPECT_EQ(xxteaEncrypt(data, bytesOf("0123456789")), xxteaEncrypt(data, padded));
    EXPECT_EQ(xxteaDecrypt(xxteaEncrypt(data, bytesOf("0123456789")), padded), data);
}

TEST(XxteaTest, ABlockEndsInAZeroAfterItsLength) {
    const Bytes key = bytesOf("k");
    uint32_t length = 99;
    uint8_t* sealed =
        qelvar::xxtea_encrypt(reinterpret_cast<const uint8_t*>("hello"), 5, key.data(), 1, &length);
    ASSERT_NE(sealed, nullptr);
    ASSERT_EQ(length, 12u);
    EXPECT_EQ(sealed[12], 0);

    uint32_t plainLength = 99;
    uint8_t* plain = qelvar::xxtea_decrypt(sealed, length, key.data(), 1, &plainLength);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plainLength, 5u);
    EXPECT_STREQ(reinterpret_cast<const char*>(plain), "hello");
    std::free(plain);

    sealed[1] ^= 0x80;
    EXPECT_EQ(qelvar::xxtea_decrypt(sealed, length, key.data(), 1, &plainLength), nullptr);
    EXPECT_EQ(plainLength, 0u);
    std::free(sealed);
}

}  // namespace
