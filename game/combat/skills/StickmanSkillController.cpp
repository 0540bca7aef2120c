/*
 * Runs the skill as one coroutine that waits out the reload, polls chance() and calls UseSkill on
 * the archer. The coroutine ends by destroying its component once the archer is gone or dead.
 */
#include "game/combat/skills/StickmanSkillController.hpp"

#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"

namespace game {

void StickmanSkillController::start() {
    OnSkillReload.raise();
    startRoutine(cycle());
}

bool StickmanSkillController::chance() const {
    StickmanArcherController* archer = Archer.get();
    // True here ends the wait in cycle(), which then tests the archer itself and cleans up; false
    // would keep it waiting on a dead fighter.
    if (!archer || !archer->alive()) return true;
    if (!archer->IsAbleUseSkill()) return false;
    // The rival is read only after this call, not kept from an earlier poll.
    archer->updateRival(false);
    StickmanArcherCharacter* rival = archer->rival.get();
    StickmanArcherController* rivalArcher = rival ? rival->archer() : nullptr;
    return rivalArcher && rivalArcher->alive();
}

eng::Routine StickmanSkillController::cycle() {
    co_await eng::wait::seconds(Archer ? Archer->SkillLoadingTime : 0);
    for (;;) {
        co_await eng::wait::until([this] { return chance(); });
        StickmanArcherController* archer = Archer.get();
        if (!archer || !archer->alive()) {
            eng::destroy(this);
            co_return;
        }
        archer->UseSkill();
        OnSkillReload.raise();
        co_await eng::wait::seconds(archer->SkillLoadingTime);
    }
}

}  // namespace game
