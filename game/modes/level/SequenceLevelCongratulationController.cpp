/*
 * Registers "Show" as a handler that activates the panel's object; nothing here hides it again,
 * and a repeated call changes nothing.
 */
#include "game/modes/level/SequenceLevelCongratulationController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"

namespace game {

SequenceLevelCongratulationController::SequenceLevelCongratulationController() {
    static const bool registered = [] {
        eng::Handlers::add("Show", &SequenceLevelCongratulationController::Show);
        return true;
    }();
    (void)registered;
}

void SequenceLevelCongratulationController::Show() {
    gameObject().setActive(true);
}

}  // namespace game
