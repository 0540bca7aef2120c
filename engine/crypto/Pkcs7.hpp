#pragma once
// PKCS#7 block padding, checked in full on removal.
#include <cstddef>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

/// The bytes followed by 1..blockSize bytes each holding the pad length (a whole block when the
/// length is already a multiple).
Bytes pkcs7Pad(std::span<const std::uint8_t> bytes, std::size_t blockSize);
/// The bytes without their padding; nullopt unless the length is a non-zero multiple of blockSize and
/// the last n bytes all equal n, with 1 <= n <= blockSize.
std::optional<Bytes> pkcs7Unpad(std::span<const std::uint8_t> bytes, std::size_t blockSize);

}  // namespace eng::crypto
