/*
 * Clip events switch the picture on and off, while the first update stamps the time that EndShoot
 * measures its quiet period from.
 */
#include "game/combat/projectile/ShotEffectTrigger.hpp"

#include "engine/core/Handlers.hpp"
#include "engine/core/Time.hpp"

namespace game {

ShotEffectTrigger::ShotEffectTrigger() {
    static const bool registered = [] {
        eng::Handlers::add("StartShoot", &ShotEffectTrigger::StartShoot);
        eng::Handlers::add("EndShoot", &ShotEffectTrigger::EndShoot);
        return true;
    }();
    (void)registered;
}

void ShotEffectTrigger::update() {
    if (startTime_ == 0) startTime_ = eng::Time::realtimeSinceStartup();
}

void ShotEffectTrigger::StartShoot() {
    if (eng::Image* i = image.get()) i->setEnabled(true);
}

void ShotEffectTrigger::EndShoot() {
    if (eng::Image* i = image.get()) i->setEnabled(false);
    // Zero means no update has run yet. With a stamp of 10.0, a throw ending at 10.5 stays quiet
    // and one at 10.6 plays.
    if (startTime_ != 0 && eng::Time::realtimeSinceStartup() - startTime_ > kQuietSeconds) playEffect();
}

}  // namespace game
