#pragma once
// Key derivation from a password for the text ciphers.
#include <cstddef>
#include <span>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

/// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes derived from a password and a salt.
Bytes pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     unsigned iterations, std::size_t length);

}  // namespace eng::crypto
