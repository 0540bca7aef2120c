#pragma once
// The persistent one-shot player every screen plays its short effects on.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class SoundController : public eng::Cloneable<SoundController> {
public:
    /// The source effects play on (a one-shot play of a clip); it never plays by itself.
    eng::Ref<eng::AudioSource> AudioSource;

    /// Creates the player on its own persistent object "Sound Controller" when there is none.
    static void InitSound();
    /// The player, created when missing.
    static SoundController& i();

private:
    static eng::Ref<SoundController> _i;
};

}  // namespace game
