/*
 * Configures the child's particle system from the fields when the spray starts, then schedules the
 * whole object's removal. Whoever creates a spray must set the fields before start runs, as they
 * are read there once.
 */
#include "game/combat/effects/BloodController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

namespace {
eng::ParticleSystem* particlesOf(const eng::GameObject& blood) {
    eng::GameObject* child = blood.child(BloodController::kParticleChild);
    return child ? child->get<eng::ParticleSystem>() : nullptr;
}
}  // namespace

BloodController::BloodController() {
    // The static's initializer runs once, so the handler is added with the first instance and not
    // again.
    static const bool registered = [] {
        eng::Handlers::add("enableCollision", &BloodController::enableCollision);
        return true;
    }();
    (void)registered;
}

void BloodController::enableCollision(bool enable) {
    if (eng::ParticleSystem* p = particlesOf(gameObject())) p->collision = enable;
}

void BloodController::start() {
    if (eng::ParticleSystem* p = particlesOf(gameObject())) {
        p->stop();
        // Scales the rate the template brought along, so a scale of 1 leaves it unchanged.
        p->rateOverTime *= rateOverTimeScale;
        p->duration = duration;
        p->startLifetime = {lifeTime, lifeTime};
        // A flat spray: the tilt of the emitter becomes the direction it shoots in.
        p->shape.direction = angle;
        p->play();
    }
    // A drop shot out at the very end still lives its full time: 1 + 5 = 6 seconds by default.
    eng::destroy(gameObject(), duration + lifeTime);
}

}  // namespace game
