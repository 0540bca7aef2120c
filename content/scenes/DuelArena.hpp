#pragma once
// The practice arena: one round in which the player, in the selected character and with the active
// weapon, drags to shoot at an enemy that stands on the other side and does not shoot back. When
// either falls, a card offers home or another round; the back key leads home at any time.
#include "engine/core/Scene.hpp"

namespace content {

/// The duel scene's name and build index.
inline constexpr const char* kDuelArena = "DuelArena";
inline constexpr int kDuelArenaIndex = 20;

/// Builds the duel arena.
void buildDuelArena(eng::Scene&);

}  // namespace content
