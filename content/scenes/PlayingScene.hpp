#pragma once
// The endless match's scene: the arena with the player's template and the enemy spawner, the HUD
// with the score and the pause button, and the match's menus.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/modes/bots/AutomaticSpawnController.hpp"

namespace content {

/// Builds "PlayingScene".
void buildPlayingScene(eng::Scene&);

// The endless match's pieces that the try-out shares.
/// The enemy spawner on the right, within the bots' reach of the player.
game::AutomaticSpawnController& enemySpawner(eng::GameObject& arenaSafe);
/// "TwoAutomaticStickman" under the arena canvas: where the two enemies of two spawners stand, the
/// side one (first marker) and the middle one.
void twoAutomaticStickman(eng::GameObject& arena);

}  // namespace content
