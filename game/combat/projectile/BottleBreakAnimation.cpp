#include "game/combat/projectile/BottleBreakAnimation.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/projectile/EffectPlacement.hpp"

namespace game {

BottleBreakAnimation::BottleBreakAnimation() {
    static const bool registered = [] {
        eng::Handlers::add("PlayParticle", &BottleBreakAnimation::PlayParticle);
        return true;
    }();
    (void)registered;
}

void BottleBreakAnimation::start() {
    if (!particle) {
        std::vector<eng::ParticleSystem*> found = gameObject().descendants<eng::ParticleSystem>(true);
        if (!found.empty()) particle = *found.front();
    }
}

void BottleBreakAnimation::update() {
    // Without particles there is nothing to wait for.
    const eng::ParticleSystem* p = particle.get();
    if (!p || !p->isAlive()) eng::destroy(gameObject());
}

// The copy's handle to its particles points at its own: handles inside a copied tree are remapped.
void BottleBreakAnimation::PlayParticle() {
    EffectPlacement::playCopy(gameObject());
}

}  // namespace game
