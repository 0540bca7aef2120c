#pragma once
// A primitive in a collider's own space, before the object's matrix is applied.
#include "engine/core/Math.hpp"

namespace eng {

/// One convex piece of a collider: a box (centre, half size) or a circle (centre, radius), in
/// the collider object's local space.
struct ColliderShape {
    enum class Type { Box, Circle };
    Type type = Type::Box;  ///< which primitive
    Vec2 centre;            ///< local centre
    Vec2 halfSize;          ///< box half extents (boxes only)
    float radius = 0;       ///< circle radius (circles only)
};

}  // namespace eng
