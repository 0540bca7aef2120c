#pragma once
// Duration texts and the number parsers that screens use.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "game/foundation/language/Parse.hpp"

namespace game {

class FuncStr {
public:
    /// The value, 0 when the text does not parse (Parse's rules).
    static std::int32_t parseInt(std::string_view text) { return Parse::parseInt(text); }
    static std::int64_t parseLong(std::string_view text) { return Parse::parseLong(text); }
    static double parseDouble(std::string_view text) { return Parse::parseDouble(text); }
    /// A colour from hex text, as UniversalFunc::parseColor.
    static eng::Color parseColor(std::string_view text) { return Parse::parseColor(text); }
    /// "mm:ss", or "hh:mm:ss" once there is a whole hour (hours are not wrapped into days: 90000 s is
    /// "25:00:00"); fractions of a second are dropped, negative durations show as 0.
    static std::string secondToString(double seconds);
};

}  // namespace game
