#include "game/foundation/language/FuncStr.hpp"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string FuncStr::secondToString(double seconds) {
    // Whole milliseconds first (59.9995 s is a minute), then whole components.
    constexpr double kMaxSeconds = 1e15;  // far beyond any timer, well inside 64-bit milliseconds
    if (!(seconds > 0)) seconds = 0;
    seconds = std::min(seconds, kMaxSeconds);
    auto ms = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    std::int64_t hours = ms / 3'600'000;
    std::int64_t minutes = ms / 60'000 % 60;
    std::int64_t secs = ms / 1000 % 60;
    if (hours != 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", minutes, secs);
}

}  // namespace game
