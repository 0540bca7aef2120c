/*
 * On start the explosion moves under its canvas, books its own removal and deals its damage in
 * that same call, so the remaining lifetime adds no further blows. Damage travels through each
 * receiver's onBeHit event.
 */
#include "game/combat/projectile/ExplodeBehavior2.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/combat/fighter/CharacterDamageReceiver.hpp"
#include "game/combat/projectile/BlastCircle.hpp"
#include "game/combat/projectile/EffectPlacement.hpp"

namespace game {

void ExplodeBehavior2::start() {
    EffectPlacement::moveUnderCanvas(gameObject());
    eng::destroy(gameObject(), kLifetime);
    calculateExplosion();
}

bool ExplodeBehavior2::calculateExplosion() {
    eng::GameObject* physic = gameObject().child("Physic");
    const eng::CircleCollider2D* area = physic ? physic->get<eng::CircleCollider2D>() : nullptr;
    // With no "Physic" child, or no circle on it, the explosion hurts nobody but still lives out
    // its time.
    if (!area) return false;
    std::vector<CharacterDamageReceiver*> hit;
    for (eng::Collider2D* c : BlastCircle(*area).overlapping()) {
        CharacterDamageReceiver* receiver = c->gameObject().selfOrAncestors<CharacterDamageReceiver>();
        // Duplicates are dropped by receiver, not collider: one reached through three colliders
        // takes 67, not 201.
        if (!receiver || std::find(hit.begin(), hit.end(), receiver) != hit.end()) continue;
        hit.push_back(receiver);
        // Straight to the character: an explosion has no contact, and no bot's aim is interrupted.
        receiver->onBeHit.raise(kDamage, eng::Collision2D{});
    }
    return !hit.empty();
}

}  // namespace game
