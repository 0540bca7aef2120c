#pragma once
// Where an explosion reaches: the circle of a circle collider measured in world space.
#include <cmath>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"

namespace game {

struct BlastCircle {
    eng::Vec2 centre;  ///< the world point of the collider's offset
    float radius = 0;  ///< the collider's radius times its object's world scale (mirroring aside)

    explicit BlastCircle(const eng::CircleCollider2D& area)
        : centre(area.transform().transformPoint(area.offset())),
          radius(area.radius() * std::abs(area.transform().lossyScale().x)) {}

    /// Every collider the circle overlaps, in creation order (triggers included).
    std::vector<eng::Collider2D*> overlapping() const {
        return eng::Physics2D::overlapCircleAll(centre, radius);
    }
};

}  // namespace game
