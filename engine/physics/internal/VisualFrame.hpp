#pragma once
// The frame a body lives in: an object's world position and visual angle, without scale or mirror.
// Box2D bodies take this frame; what the matrix has beyond it (scale, mirror) is baked into shapes.
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <box2d/b2_math.h>

#include "engine/core/Math.hpp"
#include "engine/physics/internal/Units.hpp"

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

/// A world matrix's visual angle in radians, remembered with the +y column it was taken from: a pose
/// pushed again with that column unchanged (an animated bone held still, a body carried along
/// without turning) needs no atan2. The column is compared bit for bit, signed zeros included.
class VisualAngle {
public:
    float of(const Affine2& m) {
        std::uint32_t c = std::bit_cast<std::uint32_t>(m.c), d = std::bit_cast<std::uint32_t>(m.d);
        if (!known_ || c != c_ || d != d_) {
            known_ = true;
            c_ = c;
            d_ = d;
            radians_ = m.visualAngle() * kDegToRad;
        }
        return radians_;
    }

private:
    bool known_ = false;
    std::uint32_t c_ = 0, d_ = 0;
    float radians_ = 0;
};

/// The frame of a Box2D pose, in world units.
inline Affine2 frameOf(const b2Transform& xf) {
    return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x * kUnitsPerMeter, xf.p.y * kUnitsPerMeter};
}

/// Whether two Box2D poses are equal (a body that has not moved keeps its pose exactly).
inline bool samePose(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.c == y.q.c && x.q.s == y.q.s;
}

/// The inverse of a frame (a turn and a shift): the turn transposed.
inline Affine2 rigidInverse(const Affine2& f) {
    return {f.a, f.c, f.b, f.d, -(f.a * f.tx + f.b * f.ty), -(f.c * f.tx + f.d * f.ty)};
}

/// Whether a matrix only turns, scales evenly and maybe mirrors (its columns square and of one
/// length): then angles under it add up as the frames' angles do.
inline bool withoutSkew(const Affine2& m) {
    constexpr float eps = 1e-5f;
    float xx = m.a * m.a + m.b * m.b, yy = m.c * m.c + m.d * m.d, xy = m.a * m.c + m.b * m.d;
    return std::abs(xx - yy) <= eps * (xx + yy) && std::abs(xy) <= eps * (xx + yy);
}

/// `radians` moved by whole turns to lie nearest `reference`, so that Box2D's unwrapped body angles
/// (and the joint angles made from them) never jump by a turn when a pose is pushed.
inline float nearestTurn(float radians, float reference) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    float turns = (reference - radians) / turn;
    // Mostly less than half a turn apart: rounding gives a zero of the quotient's sign, as this does.
    return radians + turn * (std::abs(turns) < 0.5f ? turns * 0.0f : std::round(turns));
}

}  // namespace eng::detail
