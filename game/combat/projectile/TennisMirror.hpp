#pragma once
// The tennis ball: once it has struck (and dealt its damage like an arrow), it comes loose and
// bounces back off what it hit.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

class ArrowController;

class TennisMirror : public eng::Cloneable<TennisMirror> {
public:
    /// Share of the contact's speed the ball keeps (before its gravity scale).
    static constexpr float kRestitution = 0.07f;

    TennisMirror();

    /// The projectile's hit handler: the ball bounces off the collision's surface.
    void beMirror(float damage, eng::Ref<ArrowController> projectile, eng::Collision2D collision);

    /// The velocity a ball of gravity scale `gravityScale` leaves with after `collision`.
    static eng::Vec2 bounceVelocity(const eng::Collision2D& collision, float gravityScale);

private:
    eng::Routine bounceRoutine(eng::Collision2D collision);
};

}  // namespace game
