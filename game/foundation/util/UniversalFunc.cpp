/*
 * Computes range tests and clamps, steps between points, list lookups, angles in degrees and
 * colours from hex text. The functions share no state and can be called in any order. Colour text
 * that does not parse gives white rather than an error.
 */
#include "game/foundation/util/UniversalFunc.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace game {
namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// One hex byte from a pair of characters, white space around the digits allowed.
std::optional<int> hexByte(std::string_view pair) {
    while (!pair.empty() && isBlank(pair.front())) pair.remove_prefix(1);
    while (!pair.empty() && isBlank(pair.back())) pair.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // from_chars stops at the first character it cannot read, so the end check rejects a pair such
    // as "1G"; it accepts a minus sign, which the last test rejects.
    if (pair.empty() || ec != std::errc() || end != pair.data() + pair.size() || pair.front() == '-') return std::nullopt;
    return value;
}

}  // namespace

bool UniversalFunc::isBeetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

int UniversalFunc::laydau(float x) { return x >= 0 ? 1 : -1; }

float UniversalFunc::clamp(float value, float bound1, float bound2, bool repeat) {
    float lo = std::min(bound1, bound2), hi = std::max(bound1, bound2);
    if (lo == hi) return bound1;
    // Infinities cannot be wrapped and land on a bound; NaN fails both comparisons and passes
    // through unchanged.
    if (!repeat || !std::isfinite(value)) return value < lo ? lo : value > hi ? hi : value;
    // In [0, 360], 370 drops one width to 10 and -30 gains one to 330.
    float width = hi - lo;
    // Fewest multiples: an exact multiple above the range lands on hi, not lo (720 in [0, 360] is 360).
    if (value > hi) value -= std::ceil((value - hi) / width) * width;
    else if (value < lo) value += std::ceil((lo - value) / width) * width;
    return std::clamp(value, lo, hi);
}

eng::Vec2 UniversalFunc::moveTo(eng::Vec2 start, eng::Vec2 end, float step) {
    eng::Vec2 d = end - start;
    float distance = d.length();
    // The zero test guards the division below when step is negative.
    if (distance <= step || distance == 0) return end;
    return start + d * (step / distance);
}

bool UniversalFunc::isExist(const eng::Transform& transform, std::span<const eng::Ref<eng::Transform>> list) {
    return std::any_of(list.begin(), list.end(), [&](const eng::Ref<eng::Transform>& r) { return r.get() == &transform; });
}

bool UniversalFunc::isExist(std::string_view text, std::span<const std::string> list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

float UniversalFunc::vector2ToAngle(eng::Vec2 v) {
    float a = std::atan2(v.x, v.y) * eng::kRadToDeg;  // clockwise from +y
    if (v.x < 0) a += 360;
    // Converts to counter-clockwise from +x: (-1, 0) has a = 270, so r = -180 and then 180. Adding
    // 360 to a tiny negative r can round to exactly 360, hence the last test.
    float r = 90 - a;
    if (r < 0) r += 360;
    return r >= 360 ? r - 360 : r;
}

float UniversalFunc::vector2toQuaternion(eng::Vec2 v, float offset) {
    return std::atan2(v.y, v.x) * eng::kRadToDeg + offset;
}

float UniversalFunc::offsetOfAngle(float angle, float origin) {
    // Floor modulo keeps the result below +180 (a truncating modulo lets +180 through).
    double d = double(angle) - double(origin) + 180.0;
    // Angle 350 with origin 10 gives 520, reduced to 160, so the result is -20.
    d -= 360.0 * std::floor(d / 360.0);
    if (d >= 360.0) d = 0;
    return static_cast<float>(d - 180.0);
}

eng::Color UniversalFunc::parseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.starts_with("0x")) text.remove_prefix(2);
    if (text.size() != 6 && text.size() != 8) return eng::Color::white();
    // Six digits leave alpha at 255, so "#FF0000" is opaque red.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        auto b = hexByte(text.substr(2 * i, 2));
        if (!b) return eng::Color::white();
        bytes[i] = *b;
    }
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

}  // namespace game
