#pragma once
// Number and colour parsing of game-written texts: culture-neutral ASCII, the whole text, optional
// blanks around it and an optional sign; anything else (or an overflow) does not parse. The one
// implementation behind every parse helper of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

namespace game {

class Parse {
public:
    /// The signed 32-bit value, or nullopt.
    static std::optional<std::int32_t> tryParseInt(std::string_view text);
    /// The signed 64-bit value, or nullopt.
    static std::optional<std::int64_t> tryParseLong(std::string_view text);
    /// A finite float, or nullopt.
    static std::optional<float> tryParseFloat(std::string_view text);
    /// A finite double, or nullopt.
    static std::optional<double> tryParseDouble(std::string_view text);

    /// The value, 0 when the text does not parse.
    static std::int32_t parseInt(std::string_view text) { return tryParseInt(text).value_or(0); }
    static std::int64_t parseLong(std::string_view text) { return tryParseLong(text).value_or(0); }
    static float parseFloat(std::string_view text) { return tryParseFloat(text).value_or(0); }
    static double parseDouble(std::string_view text) { return tryParseDouble(text).value_or(0); }

    /// A colour from hex text, as UniversalFunc::parseColor.
    static eng::Color parseColor(std::string_view text);
    /// "RRGGBB" in upper-case hex, with "AA" appended only when alpha is below 1; each channel
    /// rounded to the nearest of 0..255.
    static std::string ColorToString(eng::Color colour);
};

}  // namespace game
