#pragma once
// Where a level's drop zones go: the level match asks it once, when it wakes, to place the
// item-spawn template that the level's row names.
#include "engine/core/Component.hpp"

namespace game {

class LevelPlayingItemSpawnController : public eng::Cloneable<LevelPlayingItemSpawnController> {
public:
    /// Places a copy of the current level's item-spawn template below this anchor (its local
    /// values kept); a missing template places nothing.
    void Init();
};

}  // namespace game
