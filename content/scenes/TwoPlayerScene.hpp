#pragma once
// Two players on one device: the arena with a fighter at each side, each player's half of the screen
// their drag area, both scores, the match clock, the barrier panel and the result screen.
#include "engine/core/Scene.hpp"

namespace content {

/// Builds "TwoPlayer".
void buildTwoPlayer(eng::Scene&);

}  // namespace content
