#pragma once
// Geometry the procedural pictures share.
#include <cmath>
#include <numbers>

#include "engine/core/Math.hpp"

namespace content {

/// The point at `r` from `c` in the direction `degrees` from +x.
inline eng::Vec2 polar(eng::Vec2 c, float r, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

}  // namespace content
