#pragma once
// Particle and trail handlers for a weapon's clip events: the sparks and streaks below the weapon
// start and stop with its animation.
#include "engine/core/Component.hpp"

namespace game {

class WeaponAnimationController : public eng::Cloneable<WeaponAnimationController> {
public:
    WeaponAnimationController();

    /// Plays every particle system below the weapon, inactive ones included.
    void StartParticle();
    /// Stops them: they emit no more and let their particles finish.
    void StopParticle();
    /// Clears every trail below the weapon, inactive ones included.
    void StopTrail();
};

}  // namespace game
