// The stored-text ciphers: any stored text deciphers to something or to nothing without harm; what
// does decipher enciphers back to the same text (both keyed pairs are deterministic); and every
// text that can be enciphered comes back unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/save/EncryptString.hpp"

using game::EncryptString;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string passPhrase = input.ConsumeRandomLengthString(16);
    const std::string text = input.ConsumeRemainingBytesAsString();

    // Stored texts, read back the way the preferences read them.
    const std::string balance = EncryptString::SimpleDecrypt(text);
    if (!balance.empty()) FUZZ_CHECK(EncryptString::SimpleEncrypt(balance) == text);
    (void)EncryptString::parseLong(balance);
    (void)EncryptString::parseInteger(balance);

    if (auto strong = EncryptString::tryDecryptStrong(text)) {
        std::string asStored = text;
        std::ranges::replace(asStored, ' ', '+');
        FUZZ_CHECK(EncryptString::Encrypt(*strong) == asStored);
    }
    // Only one-block texts are deciphered; any other stays as stored.
    const std::string oneBlock = EncryptString::Decrypt(text);
    FUZZ_CHECK(oneBlock == (text.size() == 24 ? EncryptString::tryDecryptStrong(text).value_or("") : text));

    (void)EncryptString::DecryptRandom(text, passPhrase);

    // Texts the game writes.
    if (auto enciphered = EncryptString::trySimpleEncrypt(text)) {
        FUZZ_CHECK(EncryptString::SimpleDecrypt(*enciphered) == text);
        FUZZ_CHECK(EncryptString::tryDecryptStrong(EncryptString::Encrypt(text)) == text);
    }
    FUZZ_CHECK(EncryptString::DecryptRandom(EncryptString::EncryptRandom(text, passPhrase), passPhrase) ==
               text);
    return 0;
}
