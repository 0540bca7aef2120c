/*
 * Hands the other collider's transform to the shared filter, and refuses a contact whose collider
 * is gone before reading any list.
 */
#include "game/foundation/util/ColliderCallbackInterface.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/foundation/util/ComponentCallbackFunction.hpp"

namespace game {

bool ColliderCallbackInterface::passes(const eng::Collision2D& contact) const {
    eng::Collider2D* other = contact.otherCollider.get();
    return other && ComponentCallbackFunction::isInvokable(*this, other->transform());
}

}  // namespace game
