#pragma once
// A one-shot particle effect of a weapon's throw (a puff of snow): copies of it play where the
// hand is and remove themselves once their particles are gone; the original stays inactive.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

class BottleBreakAnimation : public eng::Cloneable<BottleBreakAnimation> {
public:
    /// The effect's particle system (the first below it when none is set).
    eng::Ref<eng::ParticleSystem> particle;

    BottleBreakAnimation();

    /// Plays a copy of this effect where it stands, under its canvas, with its own particles.
    void PlayParticle();

    void start() override;
    void update() override;
};

}  // namespace game
