#pragma once
// UTF-8 text <-> UTF-16 little-endian bytes (no byte-order mark), surrogate pairs included.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.hpp"

namespace eng::crypto {

/// The UTF-16LE bytes of a UTF-8 text; nullopt when the text is not valid UTF-8.
std::optional<Bytes> utf8ToUtf16le(std::string_view text);
/// The UTF-8 text of UTF-16LE bytes; nullopt for an odd length or an unpaired surrogate.
std::optional<std::string> utf16leToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace eng::crypto
