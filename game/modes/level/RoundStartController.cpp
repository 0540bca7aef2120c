/*
 * Ties the banner's two handler names to an animator flag and to the object's active state; Show()
 * does not activate the object, so it must be active already for the clip to play.
 */
#include "game/modes/level/RoundStartController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

RoundStartController::RoundStartController() {
    static const bool registered = [] {
        eng::Handlers::add("Show", &RoundStartController::Show);
        eng::Handlers::add("Hide", &RoundStartController::Hide);
        return true;
    }();
    (void)registered;
}

void RoundStartController::Show() {
    if (eng::Animator* a = anim.get()) a->setBool("start", true);
}

void RoundStartController::Hide() {
    gameObject().setActive(false);
}

}  // namespace game
