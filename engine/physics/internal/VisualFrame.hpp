#pragma once
// The frame a body lives in: an object's world position and visual angle, without scale or mirror.
// Box2D bodies take this frame; what the matrix has beyond it (scale, mirror) is baked into shapes.
#include <cmath>
#include <numbers>

#include "engine/core/Math.hpp"

namespace eng::detail {

/// The inverse of a world matrix's frame (its translation and visual rotation), built without
/// trigonometry: the visual angle is the direction of the +y column, so its cosine and sine are that
/// column's normalised components. Poses are synced and written back many times a step.
inline Affine2 visualFrameInverse(const Affine2& world) {
    float n = std::sqrt(world.c * world.c + world.d * world.d);
    // A +y column squashed to nothing reads as angle 0, as atan2(0, 0) does.
    float cs = n > 0 ? world.d / n : 1, sn = n > 0 ? -world.c / n : 0;
    return {cs, -sn, sn, cs, -(cs * world.tx + sn * world.ty), sn * world.tx - cs * world.ty};
}

/// `radians` moved by whole turns to lie nearest `reference`, so that Box2D's unwrapped body angles
/// (and the joint angles made from them) never jump by a turn when a pose is pushed.
inline float nearestTurn(float radians, float reference) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    return radians + turn * std::round((reference - radians) / turn);
}

}  // namespace eng::detail
