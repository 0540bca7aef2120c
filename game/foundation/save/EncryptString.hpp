#pragma once
// Text ciphers that keep stored balances from being readable numbers. Obfuscation, not security: the
// keys ship with the game. Three pairs: the balance cipher (DES), the strong cipher (AES-256, a fixed
// password) and the random-salt cipher (Rijndael-256, the caller's pass phrase). All give Base64.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class EncryptString {
public:
    /// Base64 of DES-CBC over the text's UTF-16LE bytes; the text unchanged when it cannot be
    /// enciphered (it is not valid UTF-8).
    static std::string SimpleEncrypt(std::string_view text);
    /// The same, nullopt instead of the unchanged text on failure (callers that must not store plain text).
    static std::optional<std::string> trySimpleEncrypt(std::string_view text);
    /// The text deciphered by the balance cipher; "" for bad Base64, a partial block, bad padding or
    /// bytes that are not UTF-16.
    static std::string SimpleDecrypt(std::string_view text);

    /// Base64 of AES-256-CBC over the text's UTF-16LE bytes ("" with an error line when the text is
    /// not valid UTF-8).
    static std::string Encrypt(std::string_view clearText);
    /// The deciphered text when the input is exactly 24 characters (one block: plain texts of at most
    /// 7 characters), spaces read as "+"; any other length gives the input unchanged. A 24-character
    /// text that does not decipher gives "" with an error line.
    static std::string Decrypt(std::string_view cipherText);
    /// The strong cipher's deciphering without the length rule (spaces read as "+"); nullopt when the
    /// text does not decipher.
    static std::optional<std::string> tryDecryptStrong(std::string_view cipherText);

    /// Base64 of a fresh 32-byte salt, a fresh 32-byte IV and Rijndael-256-CBC over the text's UTF-8
    /// bytes, keyed by PBKDF2-HMAC-SHA1 of the pass phrase and the salt (1 iteration).
    static std::string EncryptRandom(std::string_view plainText, std::string_view passPhrase);
    /// The text back; "" with an error line for input shorter than salt, IV and one block, or input
    /// that does not decipher.
    static std::string DecryptRandom(std::string_view cipherText, std::string_view passPhrase);
    /// 32 bytes from the system's cryptographic random source.
    static std::array<std::uint8_t, 32> Generate256BitsOfRandomEntropy();

    /// The signed 32-bit decimal value of a deciphered text, 0 when it does not parse.
    static std::int32_t parseInteger(std::string_view text);
    /// The signed 64-bit decimal value of a deciphered text, 0 when it does not parse.
    static std::int64_t parseLong(std::string_view text);
};

}  // namespace game
