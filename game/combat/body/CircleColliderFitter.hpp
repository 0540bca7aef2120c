#pragma once
// Keeps a circle collider inscribed in its rect.
#include <algorithm>

#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/body/ColliderFitter.hpp"

namespace game {

class CircleColliderFitter : public ColliderFitter<CircleColliderFitter, eng::CircleCollider2D> {
public:
    /// Offset at the rect's centre, radius half the smaller side.
    void fit(eng::CircleCollider2D& circle, eng::Rect r) const {
        circle.setOffset(r.center());
        circle.setRadius(std::min(r.width, r.height) / 2);
    }
};

}  // namespace game
