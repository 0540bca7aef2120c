/*
 * Remembers the glow's full radius and rate at start, then rescales both from a listener on each
 * health change.
 */
#include "game/combat/effects/HealthFireController.hpp"

namespace game {

void HealthFireController::start() {
    if (eng::ParticleSystem* p = particle.get()) {
        radius_ = p->shape.radius;
        rateMultiplier_ = p->rateMultiplier;
    }
    if (HealthController* health = Controller.get()) {
        // The listener holds a Ref and checks it, so a call after this component is gone does
        // nothing.
        eng::Ref<HealthFireController> self(*this);
        health->onHealthChange.addListener(*this, [self](float current, float maximum) {
            if (self) self->follow(current, maximum);
        });
    }
}

void HealthFireController::follow(float current, float maximum) {
    eng::ParticleSystem* p = particle.get();
    // Without a positive maximum there is no fraction to compute, so the glow stays as it was.
    if (!p || !(maximum > 0)) return;
    const float full = current / maximum;
    // Scaled from the remembered values, so changes don't compound: 50 of 200 health always gives
    // a quarter.
    p->shape.radius = radius_ * full;
    p->rateMultiplier = rateMultiplier_ * full;
    if (eng::RectTransform* rect = ArrangeRectTransform.get()) {
        const eng::Rect r = rect->rect();
        p->transform().setPosition((rect->transformPoint(r.min()) + rect->transformPoint(r.max())) / 2);
    }
}

}  // namespace game
