// Colour texts: the game's hex colours and the text markup's colours read only byte channels, the
// game's colour text reads back to the same colour, and the two readers agree where both accept.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/RichText.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/util/UniversalFunc.hpp"

using game::Parse;
using game::UniversalFunc;

namespace {

bool isByteChannel(float c) {
    const float scaled = c * 255.0f;
    return c >= 0 && c <= 1 && std::fabs(scaled - std::round(scaled)) < 1e-3f;
}

bool isByteColour(eng::Color c) {
    return isByteChannel(c.r) && isByteChannel(c.g) && isByteChannel(c.b) && isByteChannel(c.a);
}

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isColourText(std::string_view s) {
    return (s.size() == 6 || s.size() == 8) && std::all_of(s.begin(), s.end(), isUpperHex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);

    const eng::Color colour = UniversalFunc::parseColor(text);
    FUZZ_CHECK(isByteColour(colour));
    const std::string written = Parse::ColorToString(colour);
    FUZZ_CHECK(isColourText(written));
    FUZZ_CHECK(UniversalFunc::parseColor(written) == colour);

    // Plain hex digits are written back as they were read, upper-cased, an opaque alpha left out.
    std::string_view digits = text;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (digits.starts_with("0x")) digits.remove_prefix(2);
    std::string expected(digits);
    std::transform(expected.begin(), expected.end(), expected.begin(), upper);
    if (isColourText(expected)) {
        if (expected.size() == 8 && expected.ends_with("FF")) expected.resize(6);
        FUZZ_CHECK(written == expected);
    }

    if (auto markup = eng::RichText::parseColor(text)) {
        FUZZ_CHECK(isByteColour(*markup));
        std::string_view bare = text;
        if (bare.size() >= 2 && bare.front() == '"' && bare.back() == '"')
            bare = bare.substr(1, bare.size() - 2);
        FUZZ_CHECK(UniversalFunc::parseColor(bare) == *markup);
    }

    // Any four floats as a colour, NaN and out-of-range channels included.
    if (size >= sizeof(eng::Color)) {
        eng::Color any;
        std::memcpy(&any, data, sizeof any);
        FUZZ_CHECK(isColourText(Parse::ColorToString(any)));
    }
    return 0;
}
