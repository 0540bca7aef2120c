#pragma once
// Cryptographic random bytes (salts and IVs).
#include <cstddef>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

/// `count` bytes from the operating system's cryptographic random source.
Bytes secureRandomBytes(std::size_t count);

}  // namespace eng::crypto
