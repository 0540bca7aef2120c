/*
 * Reads the preference once, on awake, and deactivates the particle's whole object for any value
 * other than 0.
 */
#include "game/foundation/debug/BloodTestSwitchController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "game/foundation/save/GamePref.hpp"

namespace game {

void BloodTestSwitchController::awake() {
    if (!GamePref::isTest) {
        eng::destroy(this);
        return;
    }
    if (BloodType.getValue() != 0 && particle) particle->gameObject().setActive(false);
}

}  // namespace game
