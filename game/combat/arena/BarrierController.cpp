/*
 * Ending is split in two: End() only sets the animator's bool, and the object lives on until the
 * animation calls Destroy() by its registered name.
 */
#include "game/combat/arena/BarrierController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"

namespace game {

BarrierController::BarrierController() {
    // The static initialiser runs once per program, so building many barriers adds the handler a
    // single time.
    static const bool registered = [] {
        eng::Handlers::add("Destroy", &BarrierController::Destroy);
        return true;
    }();
    (void)registered;
}

void BarrierController::End() {
    eng::Animator* anim = Anim.get();
    if (!anim || !anim->hasParameter(kEndParameter)) {
        eng::log::warn(fmt::format("{}: no animator with \"{}\"; the barrier stays", describe(), kEndParameter));
        return;
    }
    anim->setBool(kEndParameter, true);
}

void BarrierController::Destroy() { eng::destroy(gameObject()); }

}  // namespace game
