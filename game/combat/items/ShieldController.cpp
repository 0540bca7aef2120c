/*
 * Fits a shield bubble to the way its fighter faces, then runs its lifetime: an animator flag
 * drops one second before the object is destroyed.
 */
#include "game/combat/items/ShieldController.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"

namespace game {

void ShieldController::awake() { objCollider = gameObject().get<eng::Collider2D>(); }

void ShieldController::start() {
    eng::GameObject* parent = gameObject().parent();
    archer = parent ? parent->get<StickmanArcherCharacter>() : nullptr;
    // A left-facing fighter wears the bubble mirrored onto its other side.
    auto* controller = parent ? parent->getInChildren<StickmanArcherController>() : nullptr;
    if (controller && controller->transform().localScale().x < 0) {
        eng::Transform& t = transform();
        t.setLocalScale({-t.localScale().x, t.localScale().y});
        eng::Vec3 p = t.localPosition();
        t.setLocalPosition({-p.x, p.y, p.z});
    }
    // Held as a Ref because the animator may be gone when the delay ends; the routine tests it
    // first.
    eng::Ref<eng::Animator> animator(gameObject().get<eng::Animator>());
    startRoutine(UniGOFunc::delayRoutine(
        [animator] {
            // With a duration of 5 this runs at 4 s, leaving one second before the destroy at 5 s.
            if (animator) animator->setBool("show", false);
        },
        duration - 1));
    eng::destroy(gameObject(), duration);
}

}  // namespace game
