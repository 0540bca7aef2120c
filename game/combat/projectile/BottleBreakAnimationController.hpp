#pragma once
// The snowball throw's trigger: at the end of each throw a puff of snow bursts from the hand.
#include "engine/core/Ref.hpp"
#include "game/combat/projectile/BottleBreakAnimation.hpp"
#include "game/combat/projectile/ShotEffectTrigger.hpp"

namespace game {

class BottleBreakAnimationController
    : public eng::Cloneable<BottleBreakAnimationController, ShotEffectTrigger> {
public:
    /// The effect copied at the end of each throw.
    eng::Ref<::game::BottleBreakAnimation> BottleBreakAnimation;

protected:
    void playEffect() override {
        if (game::BottleBreakAnimation* effect = BottleBreakAnimation.get()) effect->PlayParticle();
    }
};

}  // namespace game
