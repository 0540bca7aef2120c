#pragma once
// The gun shot: a bullet flies from the muzzle to the first fighter on the line of fire and
// strikes when it arrives; an obstacle in the way takes the bullet instead.
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/combat/skills/SkillKindController.hpp"

namespace game {

class CowboySkillController : public eng::Cloneable<CowboySkillController, SkillKindController> {
public:
    /// The blow.
    float damage = 50;
    /// The push of the blow.
    float Force = 1000;
    /// The shot effect (carrying an `AnimateShotController`).
    eng::Ref<eng::GameObject> ShotTemplate;

    void ApplySkill() override;
};

}  // namespace game
