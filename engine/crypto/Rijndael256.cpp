/*
 * Enciphers and deciphers single 32-byte blocks with round keys expanded once in the constructor.
 * A block is a state of 4 rows and 8 columns, stored column by column, and each round substitutes
 * bytes, shifts rows, mixes columns and adds a round key. Decryption applies the inverse steps
 * with the keys in reverse order. Both directions and the key expansion read the same lazily built
 * S-box tables.
 */
#include "engine/crypto/Rijndael256.hpp"

#include <cstring>

namespace eng::crypto {
namespace {

using Block = std::array<std::uint8_t, Rijndael256::kBlockSize>;

// Doubles in GF(2^8): a bit shifted out of the top is folded back with 0x1b, so 0x80 becomes 0x1b.
std::uint8_t xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Adds up, by XOR, the doublings of a picked by the bits of b: mul(0x80, 3) is 0x80 ^ 0x1b = 0x9b.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t p = 0;
    for (; b; b >>= 1, a = xtime(a))
        if (b & 1) p ^= a;
    return p;
}

/// The S-box and its inverse, derived from the field inverse and the affine map rather than typed in.
struct SBoxes {
    std::array<std::uint8_t, 256> forward{}, inverse{};
    SBoxes() {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t inv = 0;
            if (x != 0) {  // x^254 is the inverse in GF(2^8)
                inv = 1;
                for (int k = 0; k < 254; ++k) inv = mul(inv, static_cast<std::uint8_t>(x));
            }
            std::uint8_t s = inv;
            // XORs the inverse with itself rotated left by 1 to 4 bits. For x = 1 that gives 0x1f,
            // and 0x63 then makes 0x7c; x = 0 gives 0x63.
            for (int r = 1; r <= 4; ++r) s ^= static_cast<std::uint8_t>((inv << r) | (inv >> (8 - r)));
            s ^= 0x63;
            forward[x] = s;
            inverse[s] = static_cast<std::uint8_t>(x);
        }
    }
};

const SBoxes& boxes() {
    // Built on the first call and kept; C++ makes this initialisation happen once even with
    // several threads.
    static const SBoxes b;
    return b;
}

// Row shifts for eight columns.
constexpr int kShift[4] = {0, 1, 3, 4};
constexpr int kColumns = 8;

void addRoundKey(Block& s, const Block& k) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] ^= k[i];
}

void shiftRows(Block& s, bool inverse) {
    // The copy keeps bytes readable after their places are overwritten.
    Block t = s;
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Columns wrap: in row 2, column 6 takes from (6 + 3) % 8 = 1. The inverse swaps
            // source and target.
            int from = (c + kShift[r]) % kColumns;
            if (inverse) s[r + 4 * from] = t[r + 4 * c];
            else s[r + 4 * c] = t[r + 4 * from];
        }
}

void subBytes(Block& s, const std::array<std::uint8_t, 256>& box) {
    for (auto& b : s) b = box[b];
}

void mixColumns(Block& s, bool inverse) {
    static constexpr std::uint8_t kForward[4] = {2, 3, 1, 1};
    static constexpr std::uint8_t kInverse[4] = {14, 11, 13, 9};
    const std::uint8_t* m = inverse ? kInverse : kForward;
    for (int c = 0; c < kColumns; ++c) {
        // All four results need the old column, so it is copied before being overwritten.
        std::uint8_t a[4];
        std::memcpy(a, &s[4 * c], 4);
        for (int r = 0; r < 4; ++r)
            s[r + 4 * c] = static_cast<std::uint8_t>(mul(a[r], m[0]) ^ mul(a[(r + 1) % 4], m[1]) ^
                                                     mul(a[(r + 2) % 4], m[2]) ^ mul(a[(r + 3) % 4], m[3]));
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeySize> key) {
    constexpr int kKeyWords = 8;
    // One word per column for 15 round keys: 8 * 15 = 120 words.
    constexpr int kWords = kColumns * (kRounds + 1);
    std::array<std::array<std::uint8_t, 4>, kWords> w{};
    for (int i = 0; i < kKeyWords; ++i) std::memcpy(w[i].data(), key.data() + 4 * i, 4);
    const auto& sbox = boxes().forward;
    std::uint8_t rcon = 1;
    for (int i = kKeyWords; i < kWords; ++i) {
        auto t = w[i - 1];
        // The first word of every eight is rotated, substituted and given the round constant; the
        // fifth is only substituted, the extra step of 256-bit keys.
        if (i % kKeyWords == 0) {
            t = {static_cast<std::uint8_t>(sbox[t[1]] ^ rcon), sbox[t[2]], sbox[t[3]], sbox[t[0]]};
            rcon = xtime(rcon);
        } else if (i % kKeyWords == 4) {
            for (auto& b : t) b = sbox[b];
        }
        for (int k = 0; k < 4; ++k) w[i][k] = w[i - kKeyWords][k] ^ t[k];
    }
    for (int r = 0; r <= kRounds; ++r)
        for (int c = 0; c < kColumns; ++c) std::memcpy(&roundKeys_[r][4 * c], w[r * kColumns + c].data(), 4);
}

void Rijndael256::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    Block s;
    std::memcpy(s.data(), in, kBlockSize);
    addRoundKey(s, roundKeys_[0]);
    for (int round = 1; round <= kRounds; ++round) {
        subBytes(s, boxes().forward);
        shiftRows(s, false);
        // The last round has no column mixing, and decryption relies on that by adding the last
        // key before its loop.
        if (round != kRounds) mixColumns(s, false);
        addRoundKey(s, roundKeys_[round]);
    }
    std::memcpy(out, s.data(), kBlockSize);
}

void Rijndael256::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    Block s;
    std::memcpy(s.data(), in, kBlockSize);
    addRoundKey(s, roundKeys_[kRounds]);
    // Undoing the row shift before the substitution is fine, since the latter treats each byte
    // alone. The key must come off before the columns are unmixed, and round 0 had no mixing.
    for (int round = kRounds - 1; round >= 0; --round) {
        shiftRows(s, true);
        subBytes(s, boxes().inverse);
        addRoundKey(s, roundKeys_[round]);
        if (round != 0) mixColumns(s, true);
    }
    std::memcpy(out, s.data(), kBlockSize);
}

}  // namespace eng::crypto
