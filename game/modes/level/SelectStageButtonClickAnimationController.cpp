/*
 * Registers the do-nothing handler "Clicked" once, so that the name the flash's clip calls can be
 * found.
 */
#include "game/modes/level/SelectStageButtonClickAnimationController.hpp"

#include "engine/core/Handlers.hpp"

namespace game {

SelectStageButtonClickAnimationController::SelectStageButtonClickAnimationController() {
    static const bool registered = [] {
        eng::Handlers::add("Clicked", &SelectStageButtonClickAnimationController::Clicked);
        return true;
    }();
    (void)registered;
}

}  // namespace game
