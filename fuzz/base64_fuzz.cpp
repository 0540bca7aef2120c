// Strict Base64: only the encoder's own texts decode, and they decode to what was encoded.
#include <algorithm>

#include "engine/crypto/Base64.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    // Strictness: whatever decodes is the canonical text of its bytes.
    if (auto decoded = eng::crypto::base64Decode(text))
        FUZZ_CHECK(eng::crypto::base64Encode(*decoded) == text);

    const std::string encoded = eng::crypto::base64Encode(fuzz::bytes(data, size));
    FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4);
    const auto back = eng::crypto::base64Decode(encoded);
    FUZZ_CHECK(back && std::equal(back->begin(), back->end(), data, data + size) && back->size() == size);
    return 0;
}
