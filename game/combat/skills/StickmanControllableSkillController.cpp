/*
 * Alternates between a timed reload and a wait for one shot. The delayed routine sets
 * SpecialControllableSkill on the archer, and the next OnArrowShoot clears it and starts the
 * following reload, so that flag marks which half of the cycle is running.
 */
#include "game/combat/skills/StickmanControllableSkillController.hpp"

#include <algorithm>

#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

void StickmanControllableSkillController::start() {
    eng::Ref<StickmanControllableSkillController> self(*this);
    if (StickmanArcherController* archer = Archer.get())
        archer->OnArrowShoot.addListener(*this, [self] {
            if (self) self->OnArcherArrowShot();
        });
    reload();
}

void StickmanControllableSkillController::reload() {
    // A SkillLoadingTime of 0.4 waits 1 second and one of 5 waits 5; a missing archer counts as 0
    // and waits 1.
    float seconds = std::max(Archer ? Archer->SkillLoadingTime : 0, kMinimumReload);
    eng::Ref<StickmanControllableSkillController> self(*this);
    startRoutine(UniGOFunc::delayRoutine(
        [self] {
            if (self) self->UseSpecialWeapon();
        },
        seconds));
}

bool StickmanControllableSkillController::IsSkillable() {
    StickmanArcherController* archer = Archer.get();
    if (archer && archer->alive()) return true;
    eng::destroy(this);
    return false;
}

void StickmanControllableSkillController::UseSpecialWeapon() {
    if (!IsSkillable()) return;
    StickmanArcherController& archer = *Archer;
    archer.SpecialControllableSkill = true;
    archer.UpdateWeapon();
    archer.OnUseSkill.raise();
}

void StickmanControllableSkillController::OnArcherArrowShot() {
    // Shots made during the reload stop here, so they neither raise OnApplySkill nor start a
    // second reload.
    if (!IsSkillable() || !Archer->SpecialControllableSkill) return;
    StickmanArcherController& archer = *Archer;
    archer.SpecialControllableSkill = false;
    archer.UpdateWeapon();
    archer.OnApplySkill.raise();
    reload();
}

}  // namespace game
