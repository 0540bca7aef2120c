/*
 * Turns text into Base64 cipher text and back along three separate paths. The balance and strong
 * paths convert UTF-8 to UTF-16LE, encipher those bytes under key material fixed by the build,
 * then encode; deciphering runs the same stages backwards. The random path enciphers the text's
 * bytes as they are, under a key derived from the caller's pass phrase and a salt carried in front
 * of the cipher text. Changing a key, an iteration count or the text encoding makes texts already
 * stored unreadable.
 */
#include "game/foundation/save/EncryptString.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/crypto/Base64.hpp"
#include "engine/crypto/Ciphers.hpp"
#include "engine/crypto/Pbkdf2.hpp"
#include "engine/crypto/SecureRandom.hpp"
#include "engine/crypto/Utf16.hpp"
#include "game/foundation/language/Parse.hpp"

// The key material is a build setting (CMake cache variables); saves read back only with the same
// values, so the defaults are the ones every shipped save was written with. Never logged.
#ifndef BOWSTRING_BALANCE_KEY
#error "BOWSTRING_BALANCE_KEY must be set by the build"
#endif
#ifndef BOWSTRING_STRONG_PASSWORD
#error "BOWSTRING_STRONG_PASSWORD must be set by the build"
#endif
#ifndef BOWSTRING_STRONG_SALT
#error "BOWSTRING_STRONG_SALT must be set by the build"
#endif

namespace game {
namespace {

using eng::crypto::Bytes;

// Gives -1 for a character that is not a hex digit, which isHexKey tests for; 'b' gives 98 - 97 +
// 10 = 11.
constexpr int hexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Sixteen digits make the 8 bytes of a DES key. The check runs at compile time, so balanceKey
// needs no error handling.
constexpr bool isHexKey(std::string_view hex) {
    return hex.size() == 16 && std::all_of(hex.begin(), hex.end(), [](char c) { return hexDigit(c) >= 0; });
}
static_assert(isHexKey(BOWSTRING_BALANCE_KEY), "BOWSTRING_BALANCE_KEY must be 16 hex digits");

/// The balance cipher's key, which is also its IV.
constexpr std::array<std::uint8_t, 8> balanceKey() {
    std::string_view hex = BOWSTRING_BALANCE_KEY;
    std::array<std::uint8_t, 8> key{};
    // Two digits make one byte, high half first: "1f" gives 1 * 16 + 15 = 31.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
    return key;
}
constexpr std::array<std::uint8_t, 8> kBalanceKey = balanceKey();

Bytes asBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

/// The strong cipher's AES key (32 bytes) and IV (16 bytes): the first 48 bytes of PBKDF2.
struct StrongKey {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
};

// Derived on the first call and kept, so the 1000 PBKDF2 rounds run once; the language makes this
// initialisation thread-safe.
const StrongKey& strongKey() {
    static const StrongKey k = [] {
        Bytes stream = eng::crypto::pbkdf2HmacSha1(asBytes(BOWSTRING_STRONG_PASSWORD), asBytes(BOWSTRING_STRONG_SALT), 1000, 48);
        StrongKey out;
        std::copy_n(stream.begin(), 32, out.key.begin());
        std::copy_n(stream.begin() + 32, 16, out.iv.begin());
        return out;
    }();
    return k;
}

// Base64 has no space in its alphabet, so a space can stand for a "+" lost on the way; the length
// stays the same.
std::string spacesAsPlus(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ' ', '+');
    return s;
}

// Both random-cipher methods derive their key here, so the same pass phrase and salt give the same
// key on either side.
std::array<std::uint8_t, 32> randomKeyFor(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    Bytes k = eng::crypto::pbkdf2HmacSha1(asBytes(passPhrase), salt, 1, 32);
    std::array<std::uint8_t, 32> key{};
    std::copy(k.begin(), k.end(), key.begin());
    return key;
}

// Rijndael-256 works on 32-byte blocks, not the 16 of AES, so its IV is 32 bytes too.
constexpr std::size_t kSaltSize = 32, kIvSize = 32, kBlockSize = 32;

}  // namespace

std::optional<std::string> EncryptString::trySimpleEncrypt(std::string_view text) {
    auto units = eng::crypto::utf8ToUtf16le(text);
    if (!units) return std::nullopt;
    return eng::crypto::base64Encode(eng::crypto::desCbcEncrypt(kBalanceKey, kBalanceKey, *units));
}

std::string EncryptString::SimpleEncrypt(std::string_view text) {
    return trySimpleEncrypt(text).value_or(std::string(text));
}

// The first stage to fail ends the work with an empty string, which an enciphered empty text gives
// as well.
std::string EncryptString::SimpleDecrypt(std::string_view text) {
    auto cipher = eng::crypto::base64Decode(text);
    if (!cipher) return {};
    auto plain = eng::crypto::desCbcDecrypt(kBalanceKey, kBalanceKey, *cipher);
    if (!plain) return {};
    return eng::crypto::utf16leToUtf8(*plain).value_or(std::string());
}

std::string EncryptString::Encrypt(std::string_view clearText) {
    auto units = eng::crypto::utf8ToUtf16le(clearText);
    if (!units) {
        eng::log::error("EncryptString.Encrypt: the text is not valid UTF-8");
        return {};
    }
    const StrongKey& k = strongKey();
    return eng::crypto::base64Encode(eng::crypto::aes256CbcEncrypt(k.key, k.iv, *units));
}

std::optional<std::string> EncryptString::tryDecryptStrong(std::string_view cipherText) {
    auto cipher = eng::crypto::base64Decode(spacesAsPlus(cipherText));
    if (!cipher) return std::nullopt;
    const StrongKey& k = strongKey();
    auto plain = eng::crypto::aes256CbcDecrypt(k.key, k.iv, *cipher);
    if (!plain) return std::nullopt;
    return eng::crypto::utf16leToUtf8(*plain);
}

std::string EncryptString::Decrypt(std::string_view cipherText) {
    // Sixteen cipher bytes make 24 Base64 characters. An 8-digit number is 16 bytes of UTF-16,
    // which padding takes to 32 bytes and 44 characters, so it comes back still enciphered.
    if (cipherText.size() != 24) return std::string(cipherText);
    auto plain = tryDecryptStrong(cipherText);
    if (!plain) {
        eng::log::error("EncryptString.Decrypt: the text does not decipher");
        return {};
    }
    return *plain;
}

std::string EncryptString::EncryptRandom(std::string_view plainText, std::string_view passPhrase) {
    auto salt = Generate256BitsOfRandomEntropy();
    auto iv = Generate256BitsOfRandomEntropy();
    // Salt and IV go in front unenciphered, since DecryptRandom needs them first: bytes 0-31 salt,
    // 32-63 IV, cipher text from 64.
    Bytes out(salt.begin(), salt.end());
    out.insert(out.end(), iv.begin(), iv.end());
    Bytes cipher = eng::crypto::rijndael256CbcEncrypt(randomKeyFor(passPhrase, salt), iv, asBytes(plainText));
    out.insert(out.end(), cipher.begin(), cipher.end());
    return eng::crypto::base64Encode(out);
}

std::string EncryptString::DecryptRandom(std::string_view cipherText, std::string_view passPhrase) {
    auto data = eng::crypto::base64Decode(cipherText);
    // Salt, IV and at least one block: anything shorter was never written by EncryptRandom.
    if (!data || data->size() < kSaltSize + kIvSize + kBlockSize) {
        eng::log::error("EncryptString.DecryptRandom: the text is too short or not Base64");
        return {};
    }
    std::span<const std::uint8_t> all(*data);
    // These are views into data, not copies, and their fixed sizes rely on the length check above.
    auto salt = all.first<kSaltSize>();
    auto iv = all.subspan<kSaltSize, kIvSize>();
    auto plain = eng::crypto::rijndael256CbcDecrypt(randomKeyFor(passPhrase, salt), iv, all.subspan(kSaltSize + kIvSize));
    if (!plain) {
        eng::log::error("EncryptString.DecryptRandom: the text does not decipher");
        return {};
    }
    return std::string(plain->begin(), plain->end());
}

std::array<std::uint8_t, 32> EncryptString::Generate256BitsOfRandomEntropy() {
    Bytes b = eng::crypto::secureRandomBytes(32);
    std::array<std::uint8_t, 32> out{};
    std::copy(b.begin(), b.end(), out.begin());
    return out;
}

std::int32_t EncryptString::parseInteger(std::string_view text) { return Parse::parseInt(text); }

std::int64_t EncryptString::parseLong(std::string_view text) { return Parse::parseLong(text); }

}  // namespace game
