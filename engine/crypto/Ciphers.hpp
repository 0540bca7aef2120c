#pragma once
// Block ciphers in CBC mode with PKCS#7 padding: DES and AES-256 (Nettle) and Rijndael-256 (ours).
// Decryption gives nullopt for a length that is not a whole number of blocks or bad padding.
#include <optional>
#include <span>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

template <std::size_t N>
using Key = std::span<const std::uint8_t, N>;

/// DES (8-byte key and IV).
Bytes desCbcEncrypt(Key<8> key, Key<8> iv, std::span<const std::uint8_t> plain);
std::optional<Bytes> desCbcDecrypt(Key<8> key, Key<8> iv, std::span<const std::uint8_t> cipher);

/// AES with a 256-bit key (16-byte IV).
Bytes aes256CbcEncrypt(Key<32> key, Key<16> iv, std::span<const std::uint8_t> plain);
std::optional<Bytes> aes256CbcDecrypt(Key<32> key, Key<16> iv, std::span<const std::uint8_t> cipher);

/// Rijndael with 256-bit blocks and key (32-byte IV).
Bytes rijndael256CbcEncrypt(Key<32> key, Key<32> iv, std::span<const std::uint8_t> plain);
std::optional<Bytes> rijndael256CbcDecrypt(Key<32> key, Key<32> iv, std::span<const std::uint8_t> cipher);

}  // namespace eng::crypto
