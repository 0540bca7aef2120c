#pragma once
// The level's two result screens on the popup canvas, inactive until the match fills and shows one.
#include "engine/core/GameObject.hpp"
#include "game/modes/level/LevelPlayingGameOverController.hpp"
#include "game/modes/level/LevelPlayingGameWinController.hpp"

namespace content {

/// The screen after a won level.
game::LevelPlayingGameWinController& levelWinScreen(eng::GameObject& safe);
/// The screen after a lost level.
game::LevelPlayingGameOverController& levelLostScreen(eng::GameObject& safe);

}  // namespace content
