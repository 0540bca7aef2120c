#pragma once
// A primitive in a collider's own space, before the object's matrix is applied.
#include "engine/core/Math.hpp"

namespace eng {

/// One convex piece of a collider in the collider object's local space: a box (centre, half size),
/// a circle (centre, radius) or a capsule (the points within the radius of the segment from
/// centre - halfSize to centre + halfSize).
struct ColliderShape {
    enum class Type { Box, Circle, Capsule };
    Type type = Type::Box;  ///< which primitive
    Vec2 centre;            ///< local centre
    Vec2 halfSize;          ///< box half extents; for a capsule, from the centre to one cap's centre
    float radius = 0;       ///< circle or capsule radius
};

}  // namespace eng
