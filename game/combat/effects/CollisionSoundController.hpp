#pragma once
// A knock when its object strikes something, louder the harder it strikes, and never in a rattle of
// one contact after another.
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class CollisionSoundController : public eng::Cloneable<CollisionSoundController> {
public:
    /// Where the sound plays.
    eng::Ref<eng::AudioSource> AudioSource;
    /// The sound.
    std::shared_ptr<const eng::AudioClip> Clip;
    /// x: the impact speed that is silent; y: the one at full volume.
    eng::Vec2 ImpactVelocityRange{0, 1};
    /// Real seconds after a sound during which contacts stay silent.
    float MinimumSoundPeriod = 0;

    /// The volume of a strike at that speed: 0 at or below the silent speed, 1 from the loud one on.
    static float volume(float speed, eng::Vec2 range);
    /// Real time of the last sound (0 before the first).
    float lastSoundTime() const { return LastSoundTime; }

    void onCollisionEnter(const eng::Collision2D& collision) override;

private:
    float LastSoundTime = 0;
};

}  // namespace game
