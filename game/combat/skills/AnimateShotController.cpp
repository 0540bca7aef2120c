/*
 * Runs one shot effect from muzzle to impact. start() turns the flash, plays the muzzle and
 * projectile particles, and hands step() and arrive() to a flight tween. Each step puts the impact
 * on the destination before placing the projectile, so the path bends after a moving target.
 * Destination must be set before the first step, or that step ends the shot.
 */
#include "game/combat/skills/AnimateShotController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/skills/EffectFlight.hpp"

namespace game {

namespace {
/// Game seconds the spent shot stays for its impact to play out.
constexpr float kImpactSeconds = 0.5f;
}  // namespace

void AnimateShotController::Play(eng::Transform* particles) {
    if (!particles) return;
    for (eng::ParticleSystem* p : particles->gameObject().selfOrDescendants<eng::ParticleSystem>(true))
        p->play();
}

void AnimateShotController::Stop(eng::Transform* particles) {
    if (!particles) return;
    for (eng::ParticleSystem* p : particles->gameObject().selfOrDescendants<eng::ParticleSystem>(true))
        p->stop();
}

void AnimateShotController::start() {
    eng::Transform* muzzle = MuzzleParticle.get();
    eng::Transform* impact = ImpactParticle.get();
    // The flash points where the impact stands now: the first step moves it onto the target.
    if (muzzle && impact) {
        eng::Vec2 d = impact->position().xy() - muzzle->position().xy();
        // Two points in the same place give no direction, so the flash then keeps its angle.
        if (d.length() > 0) muzzle->setAngle(d.angle());
    }
    Play(muzzle);
    Play(ProjectileParticle.get());
    effectFlight(*this, duration, &AnimateShotController::step, &AnimateShotController::arrive);
}

void AnimateShotController::step(float fraction) {
    if (!Destination || !ImpactParticle) {
        eng::destroy(gameObject());
        return;
    }
    onUpdate.raise();
    // Both references are read again after the event, since a listener may have removed either.
    eng::Transform* impact = ImpactParticle.get();
    if (const eng::Transform* destination = Destination.get(); destination && impact)
        impact->setPosition(destination->transformPoint(DestinationLocalPosition.xy()));
    eng::Transform* muzzle = MuzzleParticle.get();
    eng::Transform* projectile = ProjectileParticle.get();
    if (muzzle && impact && projectile) {
        eng::Vec2 from = muzzle->position().xy();
        // With the muzzle at x = 2, the impact at x = 10 and a fraction of 0.25, the projectile
        // stands at x = 4.
        projectile->setPosition(from + (impact->position().xy() - from) * fraction);
    }
}

void AnimateShotController::arrive() {
    Stop(ProjectileParticle.get());
    Play(ImpactParticle.get());
    eng::destroy(gameObject(), kImpactSeconds);
}

}  // namespace game
