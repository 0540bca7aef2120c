#pragma once
// The throw of a dying fighter: impulses on chosen body parts and on the part that was hit, scaled by
// how hard and how high it was hit.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace game {

class StickmanDieAnimation : public eng::Cloneable<StickmanDieAnimation> {
public:
    /// The impulse one body part gets.
    struct BodyPartForce {
        float Force = 0;                   ///< nominal impulse
        float ForceAngle = 0;              ///< degrees from straight up (world) or from the part's +x (local)
        bool isLocalAngle = false;         ///< measure ForceAngle in the part's own axes
        eng::Ref<eng::Transform> transform;  ///< the body part
        float TopContactScale = 1;         ///< scale for a hit at the top marker
        float MiddleContactForceScale = 1;  ///< scale for a hit at the centre marker
        float BottomContactScale = 1;      ///< scale for a hit at the bottom marker
    };

    /// Per-part impulses.
    std::vector<BodyPartForce> BodyPartsForce;
    /// Height of the body's centre.
    eng::Ref<eng::Transform> CenterContactForce;
    /// Height of the body's top.
    eng::Ref<eng::Transform> TopContactForce;
    /// Height of the body's bottom.
    eng::Ref<eng::Transform> BottomContactForce;
    /// Scale of the hit part's impulse for a hit at the top.
    float TopContactForceScale = 1;
    /// Scale of the hit part's impulse for a hit at the centre.
    float MiddleContactForceScale = 1;
    /// Scale of the hit part's impulse for a hit at the bottom.
    float BottomContactForceScale = 1;
    /// Contact-force magnitude that gives the parts their nominal impulse (0 or less: no part impulses).
    float StandardContactForce = 0;
    /// Overall scale.
    float ForceScale = 0;
    /// Scale of the hit part's own impulse.
    float ContactForceScale = 1;
    /// Lower clamp of the hit part's impulse.
    float MinimumForce = 0;
    /// Upper clamp of the hit part's impulse.
    float MaximumForce = 500;

    /// Throws the body once the hit collider has a body; nothing without a hit collider.
    void Animate(eng::Collider2D* coll, eng::Vec2 force);

private:
    /// -1 at the bottom marker, 0 at the centre, 1 at the top.
    float contactHeight(float y) const;
    void throwBody(eng::Collider2D& coll, eng::Vec2 force);
};

}  // namespace game
