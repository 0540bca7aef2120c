#pragma once
// The screen after a won level: the match's numbers and the ways on.
#include "game/modes/level/LevelResultScreen.hpp"

namespace game {

class LevelPlayingGameWinController
    : public eng::Cloneable<LevelPlayingGameWinController, LevelResultScreen> {
public:
    /// What the match hands the screen (nothing yet).
    struct Param {};

    /// Fills the screen from the running match; the match calls it before showing the screen.
    void Init(const Param& param);
};

}  // namespace game
