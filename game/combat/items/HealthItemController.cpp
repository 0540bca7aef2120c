/*
 * Turns a collider's touch into a claim, and a won claim into a heal. On waking, the object gets a
 * trigger relay whose enter callback looks for the fighter above the touching collider. That
 * fighter then goes through setOwner, which both settles who came first and removes the pick-up,
 * before any health is added.
 */
#include "game/combat/items/HealthItemController.hpp"

#include "engine/core/Objects.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/foundation/util/TriggerEnterExitCallback2D.hpp"

namespace game {

void HealthItemController::awake() {
    auto& relay = gameObject().add<TriggerEnterExitCallback2D>();
    relay.affectToParent = true;
    relay.acceptTags = affectTags;
    // The callback holds a reference and tests it, so a touch reported after the pick-up is gone
    // does nothing.
    eng::Ref<HealthItemController> self(*this);
    relay.onEnter.addListener(*this,
                              [self](eng::Ref<eng::GameObject> obj, eng::Ref<eng::Collider2D> collider) {
                                  if (self) self->onHealthItemCollide(obj, collider);
                              });
}

bool HealthItemController::setOwner(eng::GameObject& claimant) {
    if (!ItemInterface::setOwner(eng::Ref<eng::GameObject>(claimant))) return false;
    eng::destroy(gameObject());
    return true;
}

void HealthItemController::onHealthItemCollide(eng::Ref<eng::GameObject> obj,
                                               eng::Ref<eng::Collider2D> collider) {
    eng::Collider2D* c = collider.get();
    if (StickmanArcherCharacter* character =
            c ? c->gameObject().selfOrAncestors<StickmanArcherCharacter>() : nullptr)
        onHealthItemCollide(obj, *character);
}

void HealthItemController::onHealthItemCollide(eng::Ref<eng::GameObject>,
                                               StickmanArcherCharacter& character) {
    // Only the claim that wins heals: two touches in one step must not heal twice.
    if (!setOwner(character.gameObject())) return;
    // The pick-up is already claimed and removed at this point, so a fighter without a health bar
    // uses it up too.
    if (HealthController* bar = character.health.get()) character.addHealth(bar->maximumHealth);
}

}  // namespace game
