#pragma once
// A one-round duel: the player, in the selected character and with the active weapon, drags to
// shoot at a placed enemy on the other side of the arena.
#include "engine/core/Scene.hpp"

namespace content {

/// The duel scene's name and build index.
inline constexpr const char* kDuelArena = "DuelArena";
inline constexpr int kDuelArenaIndex = 20;

/// Builds the duel arena.
void buildDuelArena(eng::Scene&);

}  // namespace content
