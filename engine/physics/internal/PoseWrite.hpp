#pragma once
// One body's part in a write-back pass: what Box2D's step does to its transform and below.
#include <optional>

#include "engine/core/Math.hpp"

namespace eng::detail {

/// Worked out top-down before any transform is written, so that each moved subtree is marked once.
struct PoseWrite {
    bool writes = false;   ///< the body's transform takes Box2D's pose this pass
    bool carried = false;  ///< its transform moves this pass (by its own write or one above)
    /// Some body has it as its nearest body above: its writes must work out `motion` and `undo`.
    bool carries = false;
    Affine2 motion;        ///< the rigid motion of its transform in the world (when carried)
    Affine2 undo;          ///< the inverse of `motion`
    float turned = 0;      ///< how far that motion turns, degrees
    Vec2 position;         ///< its new local position (when it writes)
    /// Its new local angle, when its parent has no skew; else it takes the angle out of `world`.
    std::optional<float> angle;
    Affine2 world;  ///< its new world matrix (written when there is no `angle`)
};

}  // namespace eng::detail
