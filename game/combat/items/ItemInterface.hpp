#pragma once
// A pick-up that one owner can claim: the first claim wins, every later one is refused.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ItemInterface : public eng::Cloneable<ItemInterface> {
public:
    /// Who claimed it; none until the first claim.
    eng::Ref<eng::GameObject> owner;

    /// Claims it for `claimant`: false when it already has an owner.
    virtual bool setOwner(eng::Ref<eng::GameObject> claimant) {
        if (owner.isSet()) return false;
        owner = claimant;
        return true;
    }
};

}  // namespace game
