#pragma once
// The screen after a lost level: the match's numbers and twice its score in coins; nothing else is
// stored.
#include "engine/audio/AudioSource.hpp"
#include "game/modes/level/LevelResultScreen.hpp"

namespace game {

class LevelPlayingGameOverController
    : public eng::Cloneable<LevelPlayingGameOverController, LevelResultScreen> {
public:
    /// What the match hands the screen (nothing).
    struct Param {};

    /// Fills the screen from the running match and pays its coins; the match calls it once, after
    /// stopping game time and before showing the screen.
    void Init(const Param& param);

    void start() override;

private:
    eng::Ref<eng::AudioSource> audioSource_;
};

}  // namespace game
