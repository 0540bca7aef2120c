#pragma once
// Fireworks: copies of its particle effects burst at random moments and at random places of its rect.
// It keeps time in real seconds, so it also celebrates on a screen that stopped the game's time.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

class RandomParticle : public eng::Cloneable<RandomParticle> {
public:
    /// The burst sound.
    static constexpr const char* kFireSound = "FireWork";
    /// Real seconds a burst's copy stays.
    static constexpr float kBurstSeconds = 2;

    /// Shortest real seconds between two bursts.
    float periodMin = 1;
    /// Longest real seconds between two bursts (and the latest first burst).
    float periodMax = 1;

    /// One burst: a copy of one of the effects, at a random point of the rect's diagonal.
    void generateParticle();
    /// Waits `delay` real seconds, bursts, and goes on with delays drawn from the period.
    eng::Routine generateParticle(float delay);

    void start() override;

private:
    /// Removes a burst's copy after its real seconds.
    eng::Routine removeLater(eng::Ref<eng::GameObject> copy);

    std::vector<eng::Ref<eng::ParticleSystem>> particles_;
    std::shared_ptr<const eng::AudioClip> fireSound_;
    eng::Ref<eng::AudioSource> audio_;
};

}  // namespace game
