// UTF-8 <-> UTF-16LE: each direction accepts only what the other gives, and they are inverses.
#include <algorithm>

#include "engine/crypto/Utf16.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::bytes(data, size);
    if (auto text = eng::crypto::utf16leToUtf8(input)) {
        const auto units = eng::crypto::utf8ToUtf16le(*text);
        // Comparing with the raw input catches a decoder that accepts two byte strings for one
        // text.
        FUZZ_CHECK(units && std::ranges::equal(*units, input));
    }

    const std::string_view text = fuzz::text(data, size);
    if (auto units = eng::crypto::utf8ToUtf16le(text)) {
        // ASCII reaches the bound, one byte becoming two; a three-byte character shrinks to two,
        // and a four-byte one becomes a four-byte surrogate pair.
        FUZZ_CHECK(units->size() % 2 == 0 && units->size() <= 2 * text.size());
        const auto back = eng::crypto::utf16leToUtf8(*units);
        FUZZ_CHECK(back && *back == text);
    }
    return 0;
}
