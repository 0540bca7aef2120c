/*
 * Reads and writes one boolean preference; both methods obtain it from the same helper, so they
 * share its key and default.
 */
#include "game/meta/catalogue/PowerButtonPref.hpp"

#include <string>

#include "game/foundation/save/GameBooleanPreference.hpp"

namespace game {
namespace {

GameBooleanPreference powerPref() {
    return {std::string(PowerButtonPref::PowerButtonKey), false};
}

}  // namespace

bool PowerButtonPref::IsPower() {
    return powerPref().getValue();
}

void PowerButtonPref::SetPower(bool Power) {
    powerPref().setValue(Power);
}

}  // namespace game
