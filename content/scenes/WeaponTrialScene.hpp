#pragma once
// The try-out's scene: the endless match's arena, player template and spawner with the barrier panel,
// a flight demo in the sky, the score, what is being tried, the pause menu and a plain end screen.
#include "engine/core/Scene.hpp"

namespace content {

/// Builds "WeaponTrial".
void buildWeaponTrial(eng::Scene&);

}  // namespace content
