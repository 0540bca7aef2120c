/*
 * Carries the silk particles from a fixed start to a point on the destination. The flight drives
 * step(), then arrive(), which only raises OnFinish and leaves removing the thread to a listener.
 */
#include "game/combat/skills/SpiderSilkController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/skills/EffectFlight.hpp"

namespace game {

void SpiderSilkController::start() {
    if (eng::ParticleSystem* silk = Silk.get()) {
        silk->transform().setPosition(StartPosition.xy());
        silk->play();
    }
    effectFlight(*this, duration, &SpiderSilkController::step, &SpiderSilkController::arrive);
}

void SpiderSilkController::arrive() {
    OnFinish.raise();
}

void SpiderSilkController::step(float fraction) {
    const eng::Transform* destination = Destination.get();
    if (!destination) {
        // Ends the flight as well, so OnFinish is not raised for a lost destination.
        eng::destroy(gameObject());
        return;
    }
    eng::Vec2 from = StartPosition.xy();
    eng::Vec2 to = destination->transformPoint(DestinationLocalPosition.xy());
    if (eng::ParticleSystem* silk = Silk.get()) silk->transform().setPosition(from + (to - from) * fraction);
}

}  // namespace game
