#pragma once
// The screen after a lost level: the match's numbers and the ways on.
#include "game/modes/level/LevelResultScreen.hpp"

namespace game {

class LevelPlayingGameOverController
    : public eng::Cloneable<LevelPlayingGameOverController, LevelResultScreen> {
public:
    /// What the match hands the screen (nothing yet).
    struct Param {};

    /// Fills the screen from the running match; the match calls it before showing the screen.
    void Init(const Param& param);
};

}  // namespace game
