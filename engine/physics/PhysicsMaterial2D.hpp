#pragma once
// Surface properties shared by colliders, registered as named resources.

namespace eng {

/// Friction and bounce of a surface; two touching surfaces mix as Box2D does (friction sqrt(a*b),
/// bounce max). Register one with `Resources::add<PhysicsMaterial2D>(name, builder)`.
struct PhysicsMaterial2D {
    float friction = 0.4f;    ///< Coulomb friction coefficient, usually 0..1
    float bounciness = 0.0f;  ///< restitution: 0 stops dead, 1 bounces back at full speed
};

}  // namespace eng
