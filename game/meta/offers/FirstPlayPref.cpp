/*
 * Keeps the last bonus day as text and compares it with today's local date, so the mark lapses on
 * the next date without any reset.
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

void FirstPlayPref::setTodayRewarded() { stored().setValue(eng::LocalClock::today()); }

}  // namespace game
