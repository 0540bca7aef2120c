#pragma once
// The grenade throw's trigger: at the end of each throw the pin pops from the hand in a small
// flash.
#include "engine/core/Ref.hpp"
#include "game/combat/projectile/ExplodeBehavior.hpp"
#include "game/combat/projectile/ShotEffectTrigger.hpp"

namespace game {

class GrenadeExplodeAnimationController
    : public eng::Cloneable<GrenadeExplodeAnimationController, ShotEffectTrigger> {
public:
    /// The effect copied at the end of each throw.
    eng::Ref<ExplodeBehavior> BottleBreakAnimation;

protected:
    void playEffect() override {
        if (ExplodeBehavior* effect = BottleBreakAnimation.get()) effect->PlayParticle();
    }
};

}  // namespace game
