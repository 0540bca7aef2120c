#pragma once
// Angle, sign, range, membership and colour arithmetic shared by every part of the game.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class UniversalFunc {
public:
    /// Whether value lies between a and b inclusive, whichever is larger.
    static bool isBeetween(float value, float a, float b);
    /// 1 when x >= 0, else -1.
    static int laydau(float x);
    /// The larger of two 64-bit integers.
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
    /// The smaller of two 64-bit integers.
    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
    /// The value limited to the range of the two bounds (bound1 when they are equal); with `repeat`,
    /// moved by the fewest whole multiples of the range's width into it instead.
    static float clamp(float value, float bound1, float bound2, bool repeat);
    /// The point `step` along the way from start to end; end itself when it is at most `step` away.
    static eng::Vec2 moveTo(eng::Vec2 start, eng::Vec2 end, float step);
    /// Whether the list holds that very transform.
    static bool isExist(const eng::Transform& transform, std::span<const eng::Ref<eng::Transform>> list);
    /// Whether the list holds an entry equal to the text (ordinal comparison).
    static bool isExist(std::string_view text, std::span<const std::string> list);
    /// The direction of v in degrees counter-clockwise from +x, in [0, 360); the zero vector gives 90.
    static float vector2ToAngle(eng::Vec2 v);
    /// The z rotation in degrees that points +x along v, plus `offset` degrees.
    static float vector2toQuaternion(eng::Vec2 v, float offset);
    /// angle - origin wrapped into [-180, 180).
    static float offsetOfAngle(float angle, float origin);
    /// A colour from "RRGGBB" or "RRGGBBAA" hex text, optionally after "#" and then "0x"; any other
    /// text is opaque white.
    static eng::Color parseColor(std::string_view text);
};

}  // namespace game
