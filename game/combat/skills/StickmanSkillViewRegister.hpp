#pragma once
// Sits in a part of each skill skin: when the player wearing it appears, the match screen's
// reload indicator starts following that player.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherCharacter;

class StickmanSkillViewRegister : public eng::Cloneable<StickmanSkillViewRegister> {
public:
    /// The fighter to announce: the nearest character above the part when unset.
    eng::Ref<StickmanArcherCharacter> Archer;

    void start() override;
};

}  // namespace game
