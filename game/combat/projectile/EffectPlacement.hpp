#pragma once
// Effects that outlive what set them off stand in the arena itself: under the nearest canvas, at
// the world place they were made.
#include "engine/core/GameObject.hpp"

namespace game {

struct EffectPlacement {
    /// Moves the object under its nearest ancestor canvas, keeping its world pose; without a
    /// canvas above, it stays where it is.
    static void moveUnderCanvas(eng::GameObject& object);
    /// A copy of `effect` under its nearest canvas at its world pose, activated; null when it has
    /// no canvas above it.
    static eng::GameObject* playCopy(const eng::GameObject& effect);
};

}  // namespace game
