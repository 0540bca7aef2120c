// The cipher facade against published and independently computed vectors (openssl, python hashlib).
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Base64.hpp"
#include "engine/crypto/Ciphers.hpp"
#include "engine/crypto/Pbkdf2.hpp"
#include "engine/crypto/Pkcs7.hpp"
#include "engine/crypto/Rijndael256.hpp"
#include "engine/crypto/SecureRandom.hpp"
#include "engine/crypto/Utf16.hpp"

namespace {

using eng::crypto::Bytes;

// Checks the encoders, paddings and ciphers against fixed expected bytes, and checks that
// malformed input gives an empty optional instead of partial output. Test data is written as hex
// or text, turned into Bytes by the helpers here, and passed to the ciphers as fixed-size spans
// for key and IV. Known answers pin down the exact format, while round trips cover lengths around
// the block size.
Bytes hex(std::string_view h) {
    Bytes out;
    // Takes two digits at a time and drops an odd last one: "410" gives the single byte 0x41,
    // which the UTF-16 test uses as an odd-length input.
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16)));
    return out;
}
Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
// The span points into b without copying, so b must outlive it and hold at least N bytes.
template <std::size_t N>
std::span<const std::uint8_t, N> fixed(const Bytes& b) {
    return std::span<const std::uint8_t, N>(b.data(), N);
}

TEST(Base64, EncodesAndDecodesEveryTailLength) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (Case c : {Case{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                   {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(eng::crypto::base64Encode(bytes(c.plain)), c.encoded);
        EXPECT_EQ(eng::crypto::base64Decode(c.encoded), bytes(c.plain)) << c.encoded;
    }
    // The two symbols that are not letters or digits: 62, 63, 62, 63 as six-bit groups join into
    // fb ff bf.
    EXPECT_EQ(eng::crypto::base64Decode("+/+/"), hex("fbffbf"));
}

TEST(Base64, RefusesEverythingButCanonicalText) {
    // Covers wrong lengths, misplaced padding, whitespace and the URL-safe symbols. "Zh==" and
    // "Zm9=" have a good shape but leave non-zero bits after the last byte; the canonical forms
    // are "Zg==" and "Zm8=".
    for (const char* bad : {"Zm9", "Zm9vY", "Zm 9v", "Zm9v\n", "Zm=v", "Z===", "Zm9v====", "Zh==", "Zm9=",
                            "Zm-v", "Zm_v", "====", "Zm9v=Zm9"})
        EXPECT_FALSE(eng::crypto::base64Decode(bad).has_value()) << bad;
}

TEST(Pkcs7, PadsAWholeBlockOnExactLengthsAndChecksEveryPadByte) {
    // Eight bytes of value 8. Padding is added even when the length already fits, since unpadding
    // reads the count from the last byte and could not otherwise tell data from padding.
    EXPECT_EQ(eng::crypto::pkcs7Pad(Bytes{}, 8), Bytes(8, 8));
    EXPECT_EQ(eng::crypto::pkcs7Pad(hex("0102030405060708"), 8).size(), 16u);
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("4142434405050505"), 4), std::nullopt);  // 5 > block
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("4142030303"), 4), std::nullopt);        // wrong length
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("41424344"), 4), std::nullopt);          // 0x44 > 4
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("41420102"), 4), std::nullopt);          // inner byte differs
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("41424300"), 4), std::nullopt);          // zero pad
    // The last byte says 3, and the three final bytes all hold 3, so one byte of data remains.
    EXPECT_EQ(eng::crypto::pkcs7Unpad(hex("41030303"), 4), hex("41"));
    EXPECT_EQ(eng::crypto::pkcs7Unpad(Bytes{}, 4), std::nullopt);
}

TEST(Utf16, RoundTripsSurrogatePairsAndRefusesBrokenInput) {
    std::string text = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\xb9";  // A, e acute, euro sign, bow and arrow
    auto units = eng::crypto::utf8ToUtf16le(text);
    ASSERT_TRUE(units);
    // The bow is U+1F3F9. Less 0x10000 that is 0xF3F9, whose upper bits give D83C and lower ten
    // bits DFF9, stored low byte first as 3c d8 f9 df.
    EXPECT_EQ(*units, hex("4100e900ac203cd8f9df"));
    EXPECT_EQ(eng::crypto::utf16leToUtf8(*units), text);

    EXPECT_FALSE(eng::crypto::utf8ToUtf16le("\xff"));
    EXPECT_FALSE(eng::crypto::utf8ToUtf16le("\xc3"));          // cut short
    EXPECT_FALSE(eng::crypto::utf8ToUtf16le("\xc0\xaf"));      // overlong
    EXPECT_FALSE(eng::crypto::utf8ToUtf16le("\xed\xa0\x80"));  // encoded surrogate
    EXPECT_FALSE(eng::crypto::utf16leToUtf8(hex("410")));      // odd length
    // The accepted counterpart to the line above: one whole unit must decode to some text, and
    // value() throws if it is refused.
    EXPECT_FALSE(eng::crypto::utf16leToUtf8(hex("4100")).value().empty());
    EXPECT_FALSE(eng::crypto::utf16leToUtf8(hex("3cd8")));      // high surrogate alone
    EXPECT_FALSE(eng::crypto::utf16leToUtf8(hex("f9df4100")));  // low surrogate first
    EXPECT_FALSE(eng::crypto::utf16leToUtf8(hex("3cd84100")));  // high then no low
}

// Block and key are both 32 bytes here, unlike AES, whose block is always 16 bytes, so AES vectors
// cannot stand in for these.
TEST(Rijndael256, MatchesPublishedKnownAnswers) {
    struct Case {
        const char *key, *plain, *cipher;
    };
    for (Case c : {Case{"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
                        "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
                        "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
                   {"8000000000000000000000000000000000000000000000000000000000000000",
                    "0000000000000000000000000000000000000000000000000000000000000000",
                    "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
                   {"0000000000000000000000000000000000000000000000000000000000000000",
                    "8000000000000000000000000000000000000000000000000000000000000000",
                    "159a08e46e616e6e9978502010daff922eb362e77dcaaf02eaeb7354eb8b8dba"}}) {
        Bytes key = hex(c.key), plain = hex(c.plain), expected = hex(c.cipher);
        eng::crypto::Rijndael256 cipher(fixed<32>(key));
        Bytes out(32);
        cipher.encryptBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected) << c.key;
        // Input and output are the same buffer, so decryptBlock has to work in place.
        cipher.decryptBlock(out.data(), out.data());
        EXPECT_EQ(out, plain) << c.key;
    }
}

TEST(Ciphers, CbcModesMatchOpenssl) {
    // These 22 bytes need 2 bytes of padding for the 8-byte DES block (24 in all) and 10 for the
    // 16-byte AES block (32 in all).
    Bytes plain = bytes("hello world, bowstring");
    Bytes desKey = hex("133457799bbcdff1"), desIv = hex("0011223344556677");
    Bytes des = eng::crypto::desCbcEncrypt(fixed<8>(desKey), fixed<8>(desIv), plain);
    EXPECT_EQ(des, hex("e6010b97755f9928e7b710ad446b0c9fadd98315e151354a"));
    EXPECT_EQ(eng::crypto::desCbcDecrypt(fixed<8>(desKey), fixed<8>(desIv), des), plain);

    Bytes aesKey = hex("000819304d06603ce44daf5fc05ed62e689b1ee62bc7f7831c7e8cec6557a7c0");
    Bytes aesIv = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    Bytes aes = eng::crypto::aes256CbcEncrypt(fixed<32>(aesKey), fixed<16>(aesIv), plain);
    EXPECT_EQ(aes, hex("0a14adb9f8aaf84d97a548f7c8600ef2a7b6a8888f462762c7d00c6c0efa8ad3"));
    EXPECT_EQ(eng::crypto::aes256CbcDecrypt(fixed<32>(aesKey), fixed<16>(aesIv), aes), plain);
}

TEST(Ciphers, DecryptRefusesPartialBlocksAndBadPadding) {
    Bytes key = hex("133457799bbcdff1");
    Bytes des = eng::crypto::desCbcEncrypt(fixed<8>(key), fixed<8>(key), bytes("200"));
    // "200" pads to one 8-byte block; without its last byte, 7 remain and no whole block is left.
    EXPECT_FALSE(eng::crypto::desCbcDecrypt(fixed<8>(key), fixed<8>(key), Bytes(des.begin(), des.end() - 1)));
    // Even an empty plaintext encrypts to one block of padding, so empty ciphertext is never
    // valid.
    EXPECT_FALSE(eng::crypto::desCbcDecrypt(fixed<8>(key), fixed<8>(key), Bytes{}));
    // Fixed keys keep this repeatable: with random ones, roughly one wrong key in 256 would leave
    // a final 01 that passes as padding.
    Bytes otherKey = hex("0123456789abcdef");
    // A wrong key scrambles the last block; its padding check is what notices.
    EXPECT_FALSE(eng::crypto::desCbcDecrypt(fixed<8>(otherKey), fixed<8>(key), des));
}

TEST(Ciphers, Rijndael256CbcRoundTripsAcrossBlocks) {
    Bytes key = eng::crypto::secureRandomBytes(32), iv = eng::crypto::secureRandomBytes(32);
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 100u}) {
        Bytes plain(n, 0x5a);
        Bytes c = eng::crypto::rijndael256CbcEncrypt(fixed<32>(key), fixed<32>(iv), plain);
        // The ciphertext is always longer than the plaintext: 31 bytes give 32, while 32 give 64
        // because a whole block of padding follows.
        EXPECT_EQ(c.size(), (n / 32 + 1) * 32);
        EXPECT_EQ(eng::crypto::rijndael256CbcDecrypt(fixed<32>(key), fixed<32>(iv), c), plain);
    }
}

TEST(Pbkdf2, MatchesHashlib) {
    EXPECT_EQ(eng::crypto::pbkdf2HmacSha1(bytes("password"), bytes("salt"), 2, 20),
              hex("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"));
    // 48 bytes exceed one 20-byte SHA-1 digest, so this covers the joining of blocks, 20 + 20 + 8,
    // with the last one cut. The case before needs exactly one.
    EXPECT_EQ(eng::crypto::pbkdf2HmacSha1(bytes("rvx947"), bytes("Kelp Vorstani"), 1000, 48),
              hex("9b61f356dc80501f51e910e8bef69a107f36e37f70536f7461cc3e2a19563dbd"
                  "0ff647938465971ccab740f1007fbffa"));
}

TEST(SecureRandom, GivesTheCountAskedAndDiffersBetweenCalls) {
    EXPECT_EQ(eng::crypto::secureRandomBytes(0).size(), 0u);
    EXPECT_NE(eng::crypto::secureRandomBytes(32), eng::crypto::secureRandomBytes(32));
}

}  // namespace
