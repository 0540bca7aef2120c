#pragma once
// What the four stock pick-ups (shield, health, freeze, super arrow) share: taken, each goes in a
// burst. Which effect a pick-up has is told by its kind; the fighter that takes it applies it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

/// Game seconds the burst of a taken pick-up stays before it is removed.
inline constexpr float kItemBurstSeconds = 5;

/// Removes the pick-up `item` now; its burst `explode` (when set) is detached, shown and played, and
/// removed after kItemBurstSeconds.
void destroyItemWithBurst(eng::GameObject& item, eng::GameObject* explode);

template <class Derived>
class GameplayItemController : public eng::Cloneable<Derived> {
public:
    /// The burst shown where the pick-up was taken: an inactive child of particle systems.
    eng::Ref<eng::GameObject> ExplodeParticle;

    /// Removes the pick-up with its burst.
    void DestroyItem() { destroyItemWithBurst(this->gameObject(), ExplodeParticle.get()); }
};

/// The shield pick-up.
class GameplayShieldItemController : public GameplayItemController<GameplayShieldItemController> {};
/// The health pick-up.
class GameplayHealthItemController : public GameplayItemController<GameplayHealthItemController> {};
/// The freeze pick-up.
class GameplayFreezeItemController : public GameplayItemController<GameplayFreezeItemController> {};
/// The super arrow pick-up: one free power shot.
class GameplaySuperArrowItemController : public GameplayItemController<GameplaySuperArrowItemController> {};

}  // namespace game
