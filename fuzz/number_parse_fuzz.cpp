// The game's number texts: a text parses whole or not at all, the narrower type agrees with the wider
// one, a value's own text parses back to it, and any duration formats as a clock.
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "fuzz/FuzzCheck.hpp"
#include "game/foundation/language/FuncStr.hpp"
#include "game/foundation/language/Parse.hpp"

using game::Parse;

namespace {

bool isClock(std::string_view s) {
    // "mm:ss" or "hh:mm:ss" with hours of two or more digits.
    auto digits = [](std::string_view d) {
        return d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::size_t last = s.rfind(':');
    if (last == std::string_view::npos || s.size() - last != 3 || !digits(s.substr(last + 1))) return false;
    const std::string_view head = s.substr(0, last);
    const std::size_t first = head.rfind(':');
    if (first == std::string_view::npos) return head.size() == 2 && digits(head);
    return head.size() - first == 3 && digits(head.substr(first + 1)) && first >= 2 &&
           digits(head.substr(0, first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);

    const auto asLong = Parse::tryParseLong(text);
    const auto asInt = Parse::tryParseInt(text);
    const bool fitsInt = asLong && *asLong >= std::numeric_limits<std::int32_t>::min() &&
                         *asLong <= std::numeric_limits<std::int32_t>::max();
    FUZZ_CHECK(asInt.has_value() == fitsInt);
    if (asInt) FUZZ_CHECK(*asInt == *asLong);
    if (asLong) {
        FUZZ_CHECK(Parse::tryParseLong(std::to_string(*asLong)) == asLong);
        // Every integer text is a decimal text too, rounded the same way a conversion rounds.
        const auto asDouble = Parse::tryParseDouble(text);
        FUZZ_CHECK(asDouble && *asDouble == static_cast<double>(*asLong));
    }
    FUZZ_CHECK(game::FuncStr::parseLong(text) == asLong.value_or(0));

    if (auto d = Parse::tryParseDouble(text)) {
        FUZZ_CHECK(std::isfinite(*d));
        FUZZ_CHECK(Parse::tryParseDouble(fmt::format("{}", *d)) == d);
    }
    if (auto f = Parse::tryParseFloat(text)) {
        FUZZ_CHECK(std::isfinite(*f));
        FUZZ_CHECK(Parse::tryParseFloat(fmt::format("{}", *f)) == f);
        FUZZ_CHECK(Parse::tryParseDouble(text).has_value());
    }

    // Any eight bytes as a duration, NaN and infinities included.
    if (size >= sizeof(double)) {
        double seconds;
        std::memcpy(&seconds, data, sizeof seconds);
        FUZZ_CHECK(isClock(game::FuncStr::secondToString(seconds)));
    }
    return 0;
}
