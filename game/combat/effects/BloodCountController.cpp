#include "game/combat/effects/BloodCountController.hpp"

#include <string>

#include "engine/core/Objects.hpp"

namespace game {

void BloodCountController::SetText(int Blood) {
    if (text) text->setText("-" + std::to_string(Blood));
}

void BloodCountController::start() {
    eng::destroy(gameObject(), kSeconds);
}

}  // namespace game
