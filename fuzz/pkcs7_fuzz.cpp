// PKCS#7 padding: removal accepts exactly what padding makes, for every block size a byte can count.
#include <algorithm>

#include "engine/crypto/Pkcs7.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the block size (1..255: the pad length must fit in a byte).
    const std::size_t blockSize = data[0] % 255 + 1;
    const auto input = fuzz::bytes(data + 1, size - 1);
    auto same = [&](const eng::crypto::Bytes& b) { return std::ranges::equal(b, input); };

    if (auto unpadded = eng::crypto::pkcs7Unpad(input, blockSize)) {
        FUZZ_CHECK(input.size() - unpadded->size() <= blockSize);
        FUZZ_CHECK(same(eng::crypto::pkcs7Pad(*unpadded, blockSize)));
    }

    const eng::crypto::Bytes padded = eng::crypto::pkcs7Pad(input, blockSize);
    FUZZ_CHECK(padded.size() % blockSize == 0 && padded.size() > input.size());
    const auto back = eng::crypto::pkcs7Unpad(padded, blockSize);
    FUZZ_CHECK(back && same(*back));
    return 0;
}
