// The stored-balance ciphers against texts computed independently (openssl enc, python hashlib), so a
// save written by either side reads back on the other.
#include "game/foundation/save/EncryptString.hpp"

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/crypto/Base64.hpp"

namespace {

using game::EncryptString;

struct Vector {
    const char* plain;
    const char* cipher;
};

class DefaultKeys : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BOWSTRING_DEFAULT_CIPHER_KEYS) GTEST_SKIP() << "cipher keys are not the default build settings";
        eng::log::setQuiet(true);
    }
};

// openssl enc -des-cbc -K 3a9c5e71b2d4f086 -iv 3a9c5e71b2d4f086 over the UTF-16LE text, base64.
constexpr Vector kBalance[] = {
    {"200", "8mkDzm6tJ1s="},
    {"", "fuaD0bupW1c="},
    {"0", "XgiATyghTSI="},
    {"-5", "zmp90lY9nMU="},
    {"2147483647", "PTSyEhFmBX5KLppmL/cCKfQJHU5zggcz"},
    {"9223372036854775807", "Ujx9qdvRSBCX06PYF1DCnIxLcVmhLipRnYWJB1bm7nXux4jv711fKA=="},
    {"Bow \xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\xb9", "ZXRuSF4j8/ZQME4UaZwr5w+gJKXFEI4S"},
};

// Key and IV: the first 48 bytes of hashlib.pbkdf2_hmac('sha1', b'rvx947', b'Kelp Vorstani', 1000);
// then openssl enc -aes-256-cbc over the UTF-16LE text, base64.
constexpr Vector kStrong[] = {
    {"", "GFqj0m/TE+SxxBl5sfWdVA=="},
    {"0", "dAX/G3CT0ZduSzrrwZRxwQ=="},
    {"1234567", "TuCrK2nb80TT+ec9Ejwg+w=="},
    {"12345678", "khuza9hEuD3rW5ShV5+3F2QeW7JiFHKszch9ULDtOIQ="},
    {"9223372036854775807", "S7XMgoYucLEfqZMOTPiDLzcb74GESYIXXDy5oOih7zZP9hXzuDn7x0dM6KQwHHB8"},
};

TEST_F(DefaultKeys, BalanceCipherMatchesOpensslBothWays) {
    for (const Vector& v : kBalance) {
        EXPECT_EQ(EncryptString::SimpleEncrypt(v.plain), v.cipher) << v.plain;
        EXPECT_EQ(EncryptString::SimpleDecrypt(v.cipher), v.plain) << v.cipher;
    }
}

TEST_F(DefaultKeys, StrongCipherMatchesOpensslAndDeciphersOnlyOneBlockTexts) {
    for (const Vector& v : kStrong) {
        EXPECT_EQ(EncryptString::Encrypt(v.plain), v.cipher) << v.plain;
        EXPECT_EQ(EncryptString::tryDecryptStrong(v.cipher), v.plain) << v.cipher;
        bool oneBlock = std::string_view(v.cipher).size() == 24;
        EXPECT_EQ(EncryptString::Decrypt(v.cipher), oneBlock ? v.plain : v.cipher) << v.cipher;
    }
}

TEST_F(DefaultKeys, StrongCipherReadsSpacesAsPlus) {
    // A text that passed through a form field or URL decoder: "+" came back as " ".
    EXPECT_EQ(EncryptString::Decrypt("pI 2hmfPT8h0u9igMmu74Q=="), "1000003");
    EXPECT_EQ(EncryptString::Decrypt("TuCrK2nb80TT ec9Ejwg w=="), "1234567");
}

TEST_F(DefaultKeys, DamagedTextsDecipherToNothingAndParseAsZero) {
    for (const char* bad : {"not base64!", "8mkDzm6tJ1s", "8mkDzm6t", "8mkDzm6tJ1s=8mkD", "AAAAAAAAAAA=", "",
                            "8mkDzm6tJ1s=\n", "PTSyEhFmBX5KLppmL/cCKfQJ"}) {
        std::string plain = EncryptString::SimpleDecrypt(bad);
        EXPECT_EQ(plain, "") << bad;
        EXPECT_EQ(EncryptString::parseLong(plain), 0) << bad;
    }
    // One ciphertext byte flipped: the padding check (or the UTF-16 check) catches it.
    auto bytes = eng::crypto::base64Decode("8mkDzm6tJ1s=").value();
    bytes.back() ^= 0x01;
    EXPECT_EQ(EncryptString::SimpleDecrypt(eng::crypto::base64Encode(bytes)), "");

    eng::log::Capture log;
    EXPECT_EQ(EncryptString::Decrypt("AAAAAAAAAAAAAAAAAAAAAA=="), "");
    EXPECT_TRUE(log.hasError("does not decipher"));
    EXPECT_EQ(EncryptString::Decrypt("not 24 characters"), "not 24 characters");
}

TEST(EncryptString, RoundTripsAnyTextIncludingEmpty) {
    for (const char* text : {"", "7", "1000000", "-9223372036854775808", "Bow \xf0\x9f\x8f\xb9 twang"}) {
        EXPECT_EQ(EncryptString::SimpleDecrypt(EncryptString::SimpleEncrypt(text)), text);
        EXPECT_EQ(EncryptString::tryDecryptStrong(EncryptString::Encrypt(text)), text);
    }
    EXPECT_EQ(EncryptString::SimpleEncrypt("").size(), 12u);  // one padding block
}

TEST(EncryptString, BalanceCipherGivesBackTextItCannotEncipher) {
    EXPECT_EQ(EncryptString::SimpleEncrypt("\xff\xfe"), "\xff\xfe");
    EXPECT_FALSE(EncryptString::trySimpleEncrypt("\xff\xfe"));
}

TEST(EncryptString, RandomSaltPairRoundTripsWithFreshSaltsAndRefusesShortInput) {
    eng::log::setQuiet(true);
    std::string a = EncryptString::EncryptRandom("hello bow", "phrase");
    std::string b = EncryptString::EncryptRandom("hello bow", "phrase");
    EXPECT_NE(a, b);  // a fresh salt and IV each time
    EXPECT_EQ(eng::crypto::base64Decode(a)->size(), 96u);
    EXPECT_EQ(EncryptString::DecryptRandom(a, "phrase"), "hello bow");
    EXPECT_EQ(EncryptString::DecryptRandom(EncryptString::EncryptRandom("", "p"), "p"), "");
    EXPECT_EQ(EncryptString::DecryptRandom(EncryptString::EncryptRandom(std::string(70, 'x'), "p"), "p"),
              std::string(70, 'x'));

    eng::log::Capture log;
    EXPECT_EQ(EncryptString::DecryptRandom(a, "other phrase"), "");
    // Salt and IV without a block: cut short, not sliced out of range.
    auto full = eng::crypto::base64Decode(a).value();
    full.resize(64);
    EXPECT_EQ(EncryptString::DecryptRandom(eng::crypto::base64Encode(full), "phrase"), "");
    EXPECT_EQ(EncryptString::DecryptRandom("AAAA", "phrase"), "");
    EXPECT_EQ(EncryptString::DecryptRandom("", "phrase"), "");
    EXPECT_EQ(log.count(eng::log::Level::Error), 4);
}

}  // namespace
