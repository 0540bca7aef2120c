#pragma once
// Standard Base64 (RFC 4648, with padding), decoded strictly: stored texts are only ever written by
// our encoder, so anything else is tampering or damage and must not read as some other value.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

/// The Base64 text of the bytes, padded with "=" to a multiple of four characters.
std::string base64Encode(std::span<const std::uint8_t> bytes);
/// The bytes of a canonical Base64 text; nullopt for any other character (white space included), a
/// length that is not a multiple of four, misplaced padding or non-zero bits after the last byte.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace eng::crypto
