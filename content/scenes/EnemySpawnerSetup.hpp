#pragma once
// The enemy spawner as the match scenes lay it out: a spawn rectangle holding the inactive enemy
// template (a placeholder on the other side, facing left, driven by a bot on its child "Bot") and
// the two-point path holder "StickmanMovePoint" for walking enemies.
#include "engine/core/Math.hpp"

namespace eng {
class GameObject;
}

namespace game {
class AutomaticSpawnController;
}

namespace content {

/// Size of the enemy template's rectangle: a fighter standing on its feet.
inline constexpr eng::Vec2 kEnemySize{100, 200};
/// Half the walking enemies' path, either side of where they stand.
inline constexpr float kEnemyWalkReach = 100;

/// Adds a spawner named `name` under `parent` covering the rectangle of that centre and size (in
/// the parent's units); enemies stand between its bottom and its top less their height. It starts off.
game::AutomaticSpawnController& addEnemySpawner(eng::GameObject& parent, const char* name, eng::Vec2 centre,
                                                eng::Vec2 size);

}  // namespace content
