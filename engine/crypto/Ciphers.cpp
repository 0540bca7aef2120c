/*
 * Runs three block ciphers through one pair of CBC templates. Each public function builds its
 * cipher's key schedule on the stack and passes it, with a block function, to cbcEncrypt() or
 * cbcDecrypt(). Encryption pads first and then chains; decryption checks the length, unchains and
 * strips the padding last. The template's block size also fixes the IV length at compile time.
 */
#include "engine/crypto/Ciphers.hpp"

#include <nettle/aes.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "engine/crypto/Pkcs7.hpp"
#include "engine/crypto/Rijndael256.hpp"

namespace eng::crypto {
namespace {

// Nettle's CBC drives any block function of this shape, ours included.
void rijndaelEncrypt(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    // Nettle may hand over several blocks in one call, so the length is walked block by block; it
    // must be a multiple of the block size.
    auto& cipher = *static_cast<const Rijndael256*>(ctx);
    for (std::size_t i = 0; i < length; i += Rijndael256::kBlockSize) cipher.encryptBlock(src + i, dst + i);
}
void rijndaelDecrypt(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    auto& cipher = *static_cast<const Rijndael256*>(ctx);
    for (std::size_t i = 0; i < length; i += Rijndael256::kBlockSize) cipher.decryptBlock(src + i, dst + i);
}

template <std::size_t BlockSize>
Bytes cbcEncrypt(const void* ctx, nettle_cipher_func* f, Key<BlockSize> iv, std::span<const std::uint8_t> plain) {
    Bytes data = pkcs7Pad(plain, BlockSize);
    // Nettle overwrites the IV it is given with the latest cipher block, so it works on a copy and
    // the caller's IV stays as it was.
    std::uint8_t chain[BlockSize];
    std::copy(iv.begin(), iv.end(), chain);
    // Source and destination are the same buffer, which Nettle's CBC allows.
    cbc_encrypt(ctx, f, BlockSize, chain, data.size(), data.data(), data.data());
    return data;
}

template <std::size_t BlockSize>
std::optional<Bytes> cbcDecrypt(const void* ctx, nettle_cipher_func* f, Key<BlockSize> iv,
                                std::span<const std::uint8_t> cipher) {
    // Padding adds at least one byte, so even an empty plain text enciphers to one block and an
    // empty input cannot be a result of cbcEncrypt().
    if (cipher.empty() || cipher.size() % BlockSize != 0) return std::nullopt;
    Bytes data(cipher.begin(), cipher.end());
    std::uint8_t chain[BlockSize];
    std::copy(iv.begin(), iv.end(), chain);
    cbc_decrypt(ctx, f, BlockSize, chain, data.size(), data.data(), data.data());
    // The pad sits at the end of the last block, so it can be checked only once everything is
    // deciphered.
    return pkcs7Unpad(data, BlockSize);
}

// DES uses the same schedule both ways, so encryption and decryption share this.
des_ctx desKey(Key<8> key) {
    des_ctx ctx;
    des_set_key(&ctx, key.data());  // reports only weak keys, which still encipher
    return ctx;
}

}  // namespace

Bytes desCbcEncrypt(Key<8> key, Key<8> iv, std::span<const std::uint8_t> plain) {
    des_ctx ctx = desKey(key);
    // The cast is needed because des_encrypt takes a des_ctx pointer where the generic type takes
    // a void pointer.
    return cbcEncrypt<DES_BLOCK_SIZE>(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), iv, plain);
}

std::optional<Bytes> desCbcDecrypt(Key<8> key, Key<8> iv, std::span<const std::uint8_t> cipher) {
    des_ctx ctx = desKey(key);
    return cbcDecrypt<DES_BLOCK_SIZE>(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), iv, cipher);
}

Bytes aes256CbcEncrypt(Key<32> key, Key<16> iv, std::span<const std::uint8_t> plain) {
    aes256_ctx ctx;
    aes256_set_encrypt_key(&ctx, key.data());
    return cbcEncrypt<AES_BLOCK_SIZE>(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), iv, plain);
}

std::optional<Bytes> aes256CbcDecrypt(Key<32> key, Key<16> iv, std::span<const std::uint8_t> cipher) {
    aes256_ctx ctx;
    // Unlike DES, AES in Nettle has a separate schedule for decryption; the encrypting one would
    // give wrong bytes here.
    aes256_set_decrypt_key(&ctx, key.data());
    return cbcDecrypt<AES_BLOCK_SIZE>(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), iv, cipher);
}

Bytes rijndael256CbcEncrypt(Key<32> key, Key<32> iv, std::span<const std::uint8_t> plain) {
    Rijndael256 cipher(key);
    return cbcEncrypt<Rijndael256::kBlockSize>(&cipher, rijndaelEncrypt, iv, plain);
}

std::optional<Bytes> rijndael256CbcDecrypt(Key<32> key, Key<32> iv, std::span<const std::uint8_t> cipher) {
    Rijndael256 rijndael(key);
    return cbcDecrypt<Rijndael256::kBlockSize>(&rijndael, rijndaelDecrypt, iv, cipher);
}

}  // namespace eng::crypto
