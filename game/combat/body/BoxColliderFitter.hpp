#pragma once
// Keeps a box collider covering its rect.
#include "engine/physics/BoxCollider2D.hpp"
#include "game/combat/body/ColliderFitter.hpp"

namespace game {

class BoxColliderFitter : public ColliderFitter<BoxColliderFitter, eng::BoxCollider2D> {
public:
    /// Offset at the rect's centre, size the rect's size.
    void fit(eng::BoxCollider2D& box, eng::Rect r) const {
        box.setOffset(r.center());
        box.setSize(r.size());
    }
};

}  // namespace game
