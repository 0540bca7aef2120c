/*
 * Writes the number into its text, if one is set, and removes the whole object after kSeconds.
 */
#include "game/combat/effects/BloodCountController.hpp"

#include <fmt/format.h>

#include "engine/core/Objects.hpp"

namespace game {

void BloodCountController::SetText(int Blood) {
    if (text) text->setText(fmt::format("-{}", Blood));
}

void BloodCountController::start() {
    eng::destroy(gameObject(), kSeconds);
}

}  // namespace game
