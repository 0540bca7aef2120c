/*
 * Reads an integer straight from the shared store, uncached, so a write under the same key shows
 * at once.
 */
#include "game/foundation/save/GameIntegerPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

int GameIntegerPreference::getValue() const { return eng::store().getInt(key, defaultValue); }

void GameIntegerPreference::setValue(int value) const { StoreWrite::setInt(key, value); }

}  // namespace game
