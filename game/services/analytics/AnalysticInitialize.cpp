/*
 * Hands over to the controller's init, which returns early on repeated calls.
 */
#include "game/services/analytics/AnalysticInitialize.hpp"

#include "game/services/analytics/AnalysticController.hpp"

namespace game {

void AnalysticInitialize::start() {
    AnalysticController::init();
}

}  // namespace game
