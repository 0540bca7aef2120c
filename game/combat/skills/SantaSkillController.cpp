/*
 * Strikes a living rival directly, with no effect and no line walked.
 */
#include "game/combat/skills/SantaSkillController.hpp"

#include "game/combat/fighter/StickmanArcherCharacter.hpp"

namespace game {

void SantaSkillController::ApplySkill() {
    if (StickmanArcherCharacter* rival = liveRival()) hit(*rival, damage, Force);
}

}  // namespace game
