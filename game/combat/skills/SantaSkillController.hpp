#pragma once
// The direct strike: the blow lands on the rival at once, whatever stands between them.
#include "game/combat/skills/SkillKindController.hpp"

namespace game {

class SantaSkillController : public eng::Cloneable<SantaSkillController, SkillKindController> {
public:
    /// The blow.
    float damage = 50;
    /// The push of the blow.
    float Force = 1000;

    void ApplySkill() override;
};

}  // namespace game
