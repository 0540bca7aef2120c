/*
 * Compares the stored day text with the local clock's current one, so a new day reopens the bonus
 * without anything resetting the stored value.
 */
#include "game/meta/offers/FirstPlayPref.hpp"

#include <string>

#include "engine/core/LocalClock.hpp"
#include "game/foundation/save/GameStringPreference.hpp"

namespace game {

namespace {
GameStringPreference stored() { return GameStringPreference(std::string(FirstPlayPref::FirstPlayKey), ""); }
}  // namespace

bool FirstPlayPref::isTodayRewarded() { return stored().getValue() == eng::LocalClock::today(); }

bool FirstPlayPref::setTodayRewarded() {
    return stored().setValue(eng::LocalClock::today());
}

}  // namespace game
