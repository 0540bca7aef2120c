#pragma once
// Small value types of the 2D world: vectors, colours, rectangles and the exact 2D affine matrix.
#include <cmath>
#include <numbers>

namespace eng {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

/// A 2D vector or point in world units.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float k) { x *= k; y *= k; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    /// Component-wise product.
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    float length() const { return std::hypot(x, y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    /// Unit vector in the same direction, or zero for a (nearly) zero vector.
    Vec2 normalized() const {
        float l = length();
        return l > 1e-9f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    /// The unit vector at an angle in degrees counter-clockwise from +x.
    static Vec2 fromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
    /// The angle of the vector in degrees, in (-180, 180].
    float angle() const { return std::atan2(y, x) * kRadToDeg; }
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }

/// A position with depth; z is kept but ignored by drawing and physics.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    /// A colour from 0xRRGGBB and an alpha.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle: its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    /// Min edges inclusive, max edges exclusive.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

/// The exact 2D affine matrix [a c tx; b d ty]: columns are the images of +x and +y.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translation, then rotation by degrees, then scale (applied to the point first).
    static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
        float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 point(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    /// The inverse; a singular matrix (a zero scale) inverts to identity rather than infinities.
    constexpr Affine2 inverse() const {
        float det = determinant();
        if (det == 0) return {};
        float id = 1 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    constexpr Vec2 translation() const { return {tx, ty}; }
    /// The direction of the matrix's +y axis minus 90 degrees: the angle a mirror-aware drawing uses.
    float visualAngle() const { return std::atan2(-c, d) * kRadToDeg; }
};

/// Angle helpers in degrees.
namespace angles {
/// Wraps to [0, 360).
inline float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}
/// Wraps to (-180, 180].
inline float wrapSigned(float deg) {
    float r = wrap360(deg);
    return r > 180.0f ? r - 360.0f : r;
}
}  // namespace angles

}  // namespace eng
