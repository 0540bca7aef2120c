/*
 * Detaches the particle systems below the object when the handler is called, and gives each a
 * delayed removal of its own.
 */
#include "game/combat/effects/ParticlesToWorldspace.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

ParticlesToWorldspace::ParticlesToWorldspace() {
    // Clip events call it by name.
    static const bool registered = [] {
        eng::Handlers::add("ReleaseParticles", &ParticlesToWorldspace::ReleaseParticles);
        return true;
    }();
    (void)registered;
}

void ParticlesToWorldspace::ReleaseParticles() {
    for (eng::ParticleSystem* p : gameObject().descendants<eng::ParticleSystem>()) {
        eng::GameObject& released = p->gameObject();
        // Once it has no parent, the system no longer goes when this object is destroyed, which is
        // why the timed removal below is needed.
        released.setParent(nullptr, true);
        eng::destroy(released, LifeTime);
    }
}

}  // namespace game
