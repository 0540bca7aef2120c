/*
 * Relays a projectile hit to its listeners while the character it serves still exists.
 */
#include "game/combat/fighter/CharacterDamageReceiver.hpp"

#include "game/combat/fighter/StickmanArcherCharacter.hpp"

namespace game {

void CharacterDamageReceiver::beHit(float healthDamage, eng::Collision2D coll) {
    if (!archer) return;
    onBeHit.raise(healthDamage, coll);
}

}  // namespace game
