/*
 * Turns one contact into one blast. The relay added in awake passes contacts to OnBoomCollision,
 * which latches exploded_, lets calculateExplosion kill whoever is in reach, then strips the
 * bomb's solid colliders and bodies and swaps its picture for the effects. The kill result comes
 * back only to choose the sound, and the spent object goes after a delay.
 */
#include "game/combat/projectile/BoomController.hpp"

#include <vector>

#include "engine/core/Objects.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/fighter/FreezeElement.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/combat/projectile/ArrowController.hpp"
#include "game/combat/projectile/BlastCircle.hpp"
#include "game/foundation/util/TriggerEnterExitCallback2D.hpp"

namespace game {

namespace {
constexpr float kVolume = 0.6f;
}  // namespace

void BoomController::awake() {
    auto& source = gameObject().add<eng::AudioSource>();
    source.volume = kVolume;
    source.playOnAwake = false;
    audio_ = source;
    auto& relay = gameObject().add<TriggerEnterExitCallback2D>();
    relay.ignoreTags = ignoreTags;
    // The listener holds a Ref, so a contact reported after the bomb is destroyed does nothing.
    eng::Ref<BoomController> self(*this);
    relay.onEnter.addListener(*this, [self](eng::Ref<eng::GameObject> o, eng::Ref<eng::Collider2D> c) {
        if (self) self->OnBoomCollision(o, c);
    });
}

void BoomController::OnBoomCollision(eng::Ref<eng::GameObject>, eng::Ref<eng::Collider2D> collider) {
    // A trigger leaves the bomb armed; a null collider passes, which lets skills set it off.
    if ((collider && collider->isTrigger()) || exploded_) return;
    // Latched before listeners and deaths run, so a call back into this method from either returns
    // at the guard.
    exploded_ = true;
    onExplode.raise();
    bool killed = calculateExplosion(collider.get());
    eng::GameObject& self = gameObject();
    for (eng::Collider2D* c : self.descendants<eng::Collider2D>())
        if (c->enabled() && !c->isTrigger()) eng::destroy(c);
    for (eng::Rigidbody2D* body : self.descendants<eng::Rigidbody2D>(true)) eng::destroy(body);
    if (eng::GameObject* picture = Image.get()) picture->setActive(false);
    if (eng::GameObject* burst = self.child("Exploder")) {
        burst->setActive(true);
        eng::destroy(burst, kExploderSeconds);
    }
    if (eng::GameObject* animation = ExplodeAnimation.get()) animation->setActive(true);
    // The audio source is a component of this object, so it lasts only through this delay.
    eng::destroy(self, kSpentSeconds);
    if (eng::AudioSource* source = audio_.get()) source->playOneShot(killed ? damageExplode : freeExplode);
}

bool BoomController::calculateExplosion(eng::Collider2D* collider) {
    if (collider)
        if (ArrowController* projectile = collider->gameObject().selfOrAncestors<ArrowController>())
            eng::destroy(projectile->gameObject());
    const eng::CircleCollider2D* area = affectArea.get();
    // Without an area nobody dies, yet the projectile is already removed and the caller still
    // finishes the explosion.
    if (!area) return false;
    // Owners first: a death hands the body to the ragdoll, whose parts then belong to no fighter.
    std::vector<eng::Ref<StickmanArcherCharacter>> owners;
    for (eng::Collider2D* c : BlastCircle(*area).overlapping())
        if (StickmanArcherCharacter* fighter = c->gameObject().selfOrAncestors<StickmanArcherCharacter>())
            owners.emplace_back(*fighter);
    bool any = false;
    for (const eng::Ref<StickmanArcherCharacter>& ref : owners) {
        StickmanArcherCharacter* fighter = ref.get();
        // A shielded fighter does not count either: a blast reaching only shielded ones returns
        // false and plays freeExplode.
        if (!fighter || !fighter->gameObject().descendants<ShieldController>().empty()) continue;
        fighter->healthChanges.push_back(HealthChangeType::boom);
        // No hit collider: the ragdoll falls where it stands, without a push.
        fighter->die(nullptr, {0, 0});
        fighter->destroyComponent<FreezeElement>();
        any = true;
    }
    return any;
}

}  // namespace game
