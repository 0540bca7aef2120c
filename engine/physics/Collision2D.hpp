#pragma once
// The record a contact or trigger event hands to each side.
#include <array>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace eng {

class Collider2D;
class Rigidbody2D;

/// One side's view of a contact between two colliders. Copyable; the handles read as null once
/// their targets are swept.
struct Collision2D {
    Ref<Collider2D> collider;         ///< the receiver's own collider
    Ref<Collider2D> otherCollider;    ///< the collider it touched
    Ref<Rigidbody2D> rigidbody;       ///< the body of the own collider (none if it has no body)
    Ref<Rigidbody2D> otherRigidbody;  ///< the body of the other collider (none if it has no body)
    std::array<Vec2, 2> points{};     ///< world contact points; the first `pointCount` are valid
    int pointCount = 0;               ///< 0 for triggers and exits, else 1 or 2
    /// Unit vector from the other collider toward the own one (zero for triggers and exits).
    Vec2 normal;
    /// Other body's velocity minus the own body's at the first contact point (or at the centres),
    /// taken before the step's solver for enters; current for stays.
    Vec2 relativeVelocity;
};

}  // namespace eng
