#pragma once
// A marker on arena objects and bosses: how long projectiles stuck in it stay.
#include "engine/core/Component.hpp"

namespace game {

class ArrowTimelyDestroy : public eng::Cloneable<ArrowTimelyDestroy> {
public:
    /// Seconds a projectile stuck in this object (or below it) stays from the hit; negative: it stays.
    float DestroyTime = -1;
};

}  // namespace game
