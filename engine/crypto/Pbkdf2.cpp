/*
 * Nettle writes the derived key straight into a buffer sized beforehand; raising the iteration
 * count makes each derivation proportionally slower.
 */
#include "engine/crypto/Pbkdf2.hpp"

#include <nettle/pbkdf2.h>

namespace eng::crypto {

Bytes pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                     unsigned iterations, std::size_t length) {
    Bytes out(length);
    pbkdf2_hmac_sha1(password.size(), password.data(), iterations, salt.size(), salt.data(), length, out.data());
    return out;
}

}  // namespace eng::crypto
