#pragma once
// The shield bubble around a fighter: projectiles that touch it, or any part of a fighter holding
// one, do nothing; it lives for its duration and then fades out.
#include "engine/core/Component.hpp"
#include "engine/physics/Collider2D.hpp"

namespace game {

class StickmanArcherCharacter;

class ShieldController : public eng::Cloneable<ShieldController> {
public:
    /// Seconds the bubble lasts; the character sets it before the bubble starts.
    float duration = 5;
    /// The character it protects (on the bubble's parent), found when it starts.
    eng::Ref<StickmanArcherCharacter> archer;
    /// The bubble's own collider, found when it is made.
    eng::Ref<eng::Collider2D> objCollider;

    void awake() override;
    void start() override;
};

}  // namespace game
