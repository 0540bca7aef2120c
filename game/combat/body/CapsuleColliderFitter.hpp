#pragma once
// Keeps a capsule collider along its rect, its caps reaching half the thickness beyond the ends.
#include "engine/physics/CapsuleCollider2D.hpp"
#include "game/combat/body/ColliderFitter.hpp"

namespace game {

class CapsuleColliderFitter : public ColliderFitter<CapsuleColliderFitter, eng::CapsuleCollider2D> {
public:
    /// Which way the capsule runs.
    enum class Axis {
        Auto = 0,        ///< along the rect's longer side (vertical for a square)
        Horizontal = 1,  ///< along x
        Vertical = 2,    ///< along y
    };
    /// Which way the capsule runs.
    Axis axis = Axis::Auto;

    /// Fits by this fitter's axis.
    void fit(eng::CapsuleCollider2D& capsule, eng::Rect r) const { fitCapsule(capsule, r, axis); }
    /// Offset at the rect's centre; length the rect's length plus its thickness.
    static void fitCapsule(eng::CapsuleCollider2D& capsule, eng::Rect r, Axis axis) {
        capsule.setOffset(r.center());
        bool horizontal = axis == Axis::Horizontal || (axis == Axis::Auto && r.width > r.height);
        capsule.setDirection(horizontal ? eng::CapsuleDirection::Horizontal : eng::CapsuleDirection::Vertical);
        capsule.setSize(horizontal ? eng::Vec2{r.width + r.height, r.height} : eng::Vec2{r.width, r.height + r.width});
    }
};

}  // namespace game
