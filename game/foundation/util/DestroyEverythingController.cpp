#include "game/foundation/util/DestroyEverythingController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace game {

void DestroyEverythingController::onTriggerEnter(const eng::Collision2D& contact) {
    if (eng::Collider2D* other = contact.otherCollider.get()) eng::destroy(other->gameObject());
}

void DestroyEverythingController::onCollisionEnter(const eng::Collision2D& contact) {
    // The body's object, not the collider's: a body's colliders may sit on its children.
    if (eng::Rigidbody2D* body = contact.otherRigidbody.get()) eng::destroy(body->gameObject());
    else if (eng::Collider2D* other = contact.otherCollider.get()) eng::destroy(other->gameObject());
}

}  // namespace game
