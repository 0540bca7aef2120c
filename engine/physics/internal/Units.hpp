#pragma once
// The one place where world units meet Box2D's metres: Box2D is tuned for bodies of 0.1-10 m and
// caps motion at 2 m per step, so world units (pixel-like) are scaled down before they reach it.
#include <box2d/b2_math.h>

#include "engine/core/Math.hpp"

namespace eng::detail {

/// World units per Box2D metre.
inline constexpr float kUnitsPerMeter = 50.0f;

/// A length, position, velocity, acceleration, force or impulse into Box2D.
inline b2Vec2 toB2(Vec2 v) { return {v.x / kUnitsPerMeter, v.y / kUnitsPerMeter}; }
/// The same out of Box2D.
inline Vec2 fromB2(const b2Vec2& v) { return {v.x * kUnitsPerMeter, v.y * kUnitsPerMeter}; }
/// A scalar length (or speed) into Box2D.
inline float lengthToB2(float units) { return units / kUnitsPerMeter; }
/// A torque, angular impulse or inertia into Box2D (two length factors).
inline float torqueToB2(float units) { return units / (kUnitsPerMeter * kUnitsPerMeter); }
/// A torque, angular impulse or inertia out of Box2D.
inline float torqueFromB2(float b2) { return b2 * kUnitsPerMeter * kUnitsPerMeter; }

}  // namespace eng::detail
