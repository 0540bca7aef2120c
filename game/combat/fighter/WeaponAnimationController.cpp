/*
 * Lets animation clips start and stop the effects below a weapon, by registering member functions
 * under the names the clip events use.
 */
#include "game/combat/fighter/WeaponAnimationController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace game {

WeaponAnimationController::WeaponAnimationController() {
    // Clip events call these by name.
    static const bool registered = [] {
        // The static's initialiser runs once per program, so the first instance registers the
        // handlers for all later ones.
        eng::Handlers::add("StartParticle", &WeaponAnimationController::StartParticle);
        eng::Handlers::add("StopParticle", &WeaponAnimationController::StopParticle);
        eng::Handlers::add("StopTrail", &WeaponAnimationController::StopTrail);
        return true;
    }();
    (void)registered;
}

void WeaponAnimationController::StartParticle() {
    for (eng::ParticleSystem* p : gameObject().descendants<eng::ParticleSystem>(true)) p->play();
}

void WeaponAnimationController::StopParticle() {
    for (eng::ParticleSystem* p : gameObject().descendants<eng::ParticleSystem>(true)) p->stop();
}

// Clears the trails already drawn, including those on inactive objects, without disabling their
// renderers.
void WeaponAnimationController::StopTrail() {
    for (eng::TrailRenderer* t : gameObject().descendants<eng::TrailRenderer>(true)) t->clear();
}

}  // namespace game
