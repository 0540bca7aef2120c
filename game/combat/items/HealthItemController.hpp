#pragma once
// The heal pick-up: heals whoever claims it first by their whole maximum health, then goes. A
// projectile collects it for its shooter; a fighter touching it collects it for itself.
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/items/ItemInterface.hpp"

namespace game {

class StickmanArcherCharacter;

class HealthItemController : public eng::Cloneable<HealthItemController, ItemInterface> {
public:
    /// Tags of the colliders whose touch it takes.
    std::vector<std::string> affectTags;

    void awake() override;
    /// Claims it and, when the claim succeeded, removes it; the claim's result. Its parameter type
    /// differs from the base claim's, so it hides that one rather than overriding it: a claim made
    /// through an ItemInterface leaves the pick-up standing.
    bool setOwner(eng::GameObject& claimant);
    /// A collider touched it: the fighter above that collider, if any, collects it.
    void onHealthItemCollide(eng::Ref<eng::GameObject> obj, eng::Ref<eng::Collider2D> collider);
    /// `character` collects it: claimed, removed and healed by its maximum health.
    void onHealthItemCollide(eng::Ref<eng::GameObject> obj, StickmanArcherCharacter& character);
};

}  // namespace game
