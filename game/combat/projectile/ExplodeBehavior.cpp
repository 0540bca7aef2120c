/*
 * Once started, the effect moves under its canvas and expires after kLifetime; PlayParticle leaves
 * this object alone and activates a copy, which then runs the same start.
 */
#include "game/combat/projectile/ExplodeBehavior.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/projectile/EffectPlacement.hpp"

namespace game {

ExplodeBehavior::ExplodeBehavior() {
    // The static initialiser registers the handler once, however many instances are constructed.
    static const bool registered = [] {
        eng::Handlers::add("PlayParticle", &ExplodeBehavior::PlayParticle);
        return true;
    }();
    (void)registered;
}

void ExplodeBehavior::start() {
    EffectPlacement::moveUnderCanvas(gameObject());
    eng::destroy(gameObject(), kLifetime);
}

void ExplodeBehavior::PlayParticle() {
    EffectPlacement::playCopy(gameObject());
}

}  // namespace game
