#pragma once
// Rijndael with 256-bit blocks and a 256-bit key (14 rounds): the block cipher of the random-salt
// text cipher. AES fixes the block at 128 bits, so no library offers this one.
#include <array>
#include <cstdint>
#include <span>

namespace eng::crypto {

class Rijndael256 {
public:
    /// Block and key length in bytes.
    static constexpr std::size_t kBlockSize = 32;
    static constexpr std::size_t kKeySize = 32;

    /// Expands the key once for both directions.
    explicit Rijndael256(std::span<const std::uint8_t, kKeySize> key);

    /// Enciphers one block; in and out may be the same bytes.
    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    /// Deciphers one block; in and out may be the same bytes.
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    static constexpr int kRounds = 14;
    /// Round keys, one 32-byte block per round, laid out as the state (row + 4 * column).
    std::array<std::array<std::uint8_t, kBlockSize>, kRounds + 1> roundKeys_{};
};

}  // namespace eng::crypto
