#include "game/combat/skills/StickmanSkillViewRegister.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/skills/StickmanSkillViewController.hpp"

namespace game {

void StickmanSkillViewRegister::start() {
    if (!Archer) Archer = gameObject().selfOrAncestors<StickmanArcherCharacter>();
    StickmanArcherCharacter* fighter = Archer.get();
    // The indicator is the player's: a rival dressed in a skill skin leaves it alone.
    if (!fighter || fighter->gameObject().layer() != eng::Layers::number("StickmanA")) return;
    if (auto* indicator = eng::findFirst<StickmanSkillViewController>()) indicator->SetArcher(Archer);
}

}  // namespace game
