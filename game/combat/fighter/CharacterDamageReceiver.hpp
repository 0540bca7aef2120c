#pragma once
// The entry point for hits on a fighter's body: the shooter's archer hands every projectile hit
// here, and the receiver passes it to the character it serves.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collision2D.hpp"

namespace game {

class StickmanArcherCharacter;

class CharacterDamageReceiver : public eng::Cloneable<CharacterDamageReceiver> {
public:
    /// A hit: its damage and the contact from the projectile's side.
    using DamageEvent = eng::Event<float, eng::Collision2D>;

    /// The character this receiver serves; a corpse outliving it ignores hits.
    eng::Ref<StickmanArcherCharacter> archer;
    /// Raised for every hit while the character lives on.
    DamageEvent onBeHit;

    /// A projectile hit this body.
    void beHit(float healthDamage, eng::Collision2D coll);
};

}  // namespace game
