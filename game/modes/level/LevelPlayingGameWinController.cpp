#include "game/modes/level/LevelPlayingGameWinController.hpp"

namespace game {

void LevelPlayingGameWinController::Init(const Param&) {
    showNumbers(true);
}

}  // namespace game
