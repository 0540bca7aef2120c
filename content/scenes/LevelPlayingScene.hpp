#pragma once
// The level scenes: the same match on three arenas that read differently at a glance, a flat field
// ("LevelPlaying"), the enemies up on a stone tower ("LevelPlaying2") and two cliffs across a
// valley with the enemies further off ("LevelPlaying3").
#include "engine/core/Scene.hpp"

namespace content {

/// Builds "LevelPlaying".
void buildLevelPlaying(eng::Scene&);
/// Builds "LevelPlaying2".
void buildLevelPlaying2(eng::Scene&);
/// Builds "LevelPlaying3".
void buildLevelPlaying3(eng::Scene&);

}  // namespace content
