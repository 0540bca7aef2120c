#include "game/modes/level/LevelPlayingGameOverController.hpp"

namespace game {

void LevelPlayingGameOverController::Init(const Param&) {
    showNumbers(false);
}

}  // namespace game
