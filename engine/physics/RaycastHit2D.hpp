#pragma once
// One collider met by a ray.
#include "engine/core/Math.hpp"

namespace eng {

class Collider2D;
class Rigidbody2D;

/// A ray's meeting with a collider. Valid for the call that returned it (the pointers are not
/// kept: store a Ref to keep the collider).
struct RaycastHit2D {
    Collider2D* collider = nullptr;    ///< the collider hit
    Rigidbody2D* rigidbody = nullptr;  ///< its body, or null when it has none
    Vec2 point;                        ///< where the ray enters it (the origin when it starts inside)
    Vec2 normal;                       ///< surface normal there (minus the direction when inside)
    float distance = 0;                ///< from the origin along the ray
    int layer = 0;                     ///< the collider's object layer
    bool isTrigger = false;            ///< whether the collider is a trigger
};

}  // namespace eng
