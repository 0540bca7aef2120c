#include "engine/crypto/Pkcs7.hpp"

#include <algorithm>

namespace eng::crypto {

Bytes pkcs7Pad(std::span<const std::uint8_t> bytes, std::size_t blockSize) {
    // Never 0: with blocks of 8, 13 bytes get 3 more and 16 bytes get 8. The block size must lie
    // in 1..255 for the count to fit a byte.
    std::size_t pad = blockSize - bytes.size() % blockSize;
    Bytes out(bytes.begin(), bytes.end());
    out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
    return out;
}

std::optional<Bytes> pkcs7Unpad(std::span<const std::uint8_t> bytes, std::size_t blockSize) {
    if (bytes.empty() || bytes.size() % blockSize != 0) return std::nullopt;
    std::size_t pad = bytes.back();
    // Checked before last(pad), which needs a count within the input.
    if (pad == 0 || pad > blockSize) return std::nullopt;
    auto tail = bytes.last(pad);
    if (!std::all_of(tail.begin(), tail.end(), [pad](std::uint8_t b) { return b == pad; })) return std::nullopt;
    return Bytes(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(pad));
}

}  // namespace eng::crypto
