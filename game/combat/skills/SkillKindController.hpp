#pragma once
// What every skill kind shares: it sits on a part of its fighter, strikes when the fighter's skill
// takes effect, aims at the fighter's rival, and lands its blow the same way.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class StickmanArcherCharacter;

class SkillKindController : public eng::Component {
public:
    /// The fighter carrying the skill: the nearest character above the part, found on first use.
    eng::Ref<StickmanArcherCharacter> Archer;

    /// The skill takes effect: the kind's attack on the rival.
    virtual void ApplySkill() = 0;

    void start() override;

protected:
    SkillKindController() = default;
    SkillKindController(const SkillKindController&) = default;

    /// The fighter carrying the skill, or null.
    StickmanArcherCharacter* character();
    /// The rival to strike: null when there is none or it no longer lives.
    StickmanArcherCharacter* liveRival();
    /// The source of the attack: where the part is.
    eng::Vec2 source() const;
    /// Lands a blow of `damage` on `target` from the part's place, pushed by `force` towards the
    /// target's centre; both points are read now.
    void hit(StickmanArcherCharacter& target, float damage, float force) const;
};

}  // namespace game
