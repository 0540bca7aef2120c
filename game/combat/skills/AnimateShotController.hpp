#pragma once
// A shot travelling from a muzzle to where it strikes: the muzzle flashes towards the target, the
// projectile's particles run along the line over `duration`, and the impact bursts at the end.
// The impact follows its destination as it moves; when the destination or the impact is gone, the
// whole shot goes with it.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class AnimateShotController : public eng::Cloneable<AnimateShotController> {
public:
    /// Game seconds from the muzzle to the impact.
    float duration = 0.2f;
    /// The muzzle flash's particles.
    eng::Ref<eng::Transform> MuzzleParticle;
    /// The travelling projectile's particles.
    eng::Ref<eng::Transform> ProjectileParticle;
    /// The impact's particles.
    eng::Ref<eng::Transform> ImpactParticle;
    /// What the shot strikes.
    eng::Ref<eng::Transform> Destination;
    /// Where on it, in its own space.
    eng::Vec3 DestinationLocalPosition;
    /// Raised at every step of the flight.
    eng::Event<> onUpdate;

    /// Plays every particle system under the transform, inactive ones included.
    static void Play(eng::Transform* particles);
    /// Stops them.
    static void Stop(eng::Transform* particles);

    void start() override;

private:
    void step(float fraction);
    void arrive();
};

}  // namespace game
