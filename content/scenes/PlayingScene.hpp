#pragma once
// The endless match's scene: the arena with the player's template and the enemy spawner, the HUD
// with the score and the pause button, and the match's menus.
#include "engine/core/Scene.hpp"

namespace content {

/// Builds "PlayingScene".
void buildPlayingScene(eng::Scene&);

}  // namespace content
