/*
 * Gives the skill kinds their trigger, aim and blow. start() listens to the archer's skill event,
 * which calls the kind's ApplySkill(); that can then draw on liveRival(), source() and hit().
 * Without a fighter or its archer, start() subscribes to nothing.
 */
#include "game/combat/skills/SkillKindController.hpp"

#include "engine/core/GameObject.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/skills/LineOfFire.hpp"

namespace game {

void SkillKindController::start() {
    StickmanArcherCharacter* fighter = character();
    StickmanArcherController* archer = fighter ? fighter->archer() : nullptr;
    if (!archer) return;
    eng::Ref<SkillKindController> self(*this);
    archer->OnApplySkill.addListener(*this, [self] {
        if (self) self->ApplySkill();
    });
}

StickmanArcherCharacter* SkillKindController::character() {
    // A found fighter is kept, while a failed search is repeated at the next call.
    if (!Archer) Archer = gameObject().selfOrAncestors<StickmanArcherCharacter>();
    return Archer.get();
}

StickmanArcherCharacter* SkillKindController::liveRival() {
    StickmanArcherCharacter* fighter = character();
    StickmanArcherController* archer = fighter ? fighter->archer() : nullptr;
    StickmanArcherCharacter* rival = archer ? archer->rival.get() : nullptr;
    StickmanArcherController* rivalArcher = rival ? rival->archer() : nullptr;
    return rivalArcher && rivalArcher->alive() ? rival : nullptr;
}

eng::Vec2 SkillKindController::source() const {
    return transform().position().xy();
}

void SkillKindController::hit(StickmanArcherCharacter& target, float damage, float force) const {
    eng::Vec2 from = source();
    eng::Vec2 towards = LineOfFire::centreOf(target) - from;
    float length = towards.length();
    // The push has length `force` at any distance: an offset of (3, 4) with a force of 1000 gives
    // (600, 800). A zero offset gives no push.
    target.beHit(damage, from, length > 0 ? towards * (force / length) : eng::Vec2{});
}

}  // namespace game
