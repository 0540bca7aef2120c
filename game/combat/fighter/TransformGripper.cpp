/*
 * Copies this object's position onto the referenced transform every late update.
 */
#include "game/combat/fighter/TransformGripper.hpp"

namespace game {

void TransformGripper::lateUpdate() {
    if (eng::Transform* carried = gripable.get()) carried->setPosition(transform().position());
}

}  // namespace game
