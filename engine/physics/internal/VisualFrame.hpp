#pragma once
// The frame a body lives in: an object's world position and visual angle, without scale or mirror.
// Box2D bodies take this frame; what the matrix has beyond it (scale, mirror) is baked into shapes.
#include <cmath>
#include <numbers>

#include "engine/core/Math.hpp"

namespace eng::detail {

/// Translation and visual rotation of a world matrix.
inline Affine2 visualFrame(const Affine2& world) { return Affine2::trs(world.translation(), world.visualAngle(), {1, 1}); }

/// `radians` moved by whole turns to lie nearest `reference`, so that Box2D's unwrapped body angles
/// (and the joint angles made from them) never jump by a turn when a pose is pushed.
inline float nearestTurn(float radians, float reference) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    return radians + turn * std::round((reference - radians) / turn);
}

}  // namespace eng::detail
