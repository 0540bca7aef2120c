/*
 * Reads the integer straight from the store; setValue goes through StoreWrite, so an accepted
 * value is followed by a save.
 */
#include "game/foundation/save/GameIntegerPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

int GameIntegerPreference::getValue() const { return eng::store().getInt(key, defaultValue); }

bool GameIntegerPreference::setValue(int value) const {
    return StoreWrite::setInt(key, value);
}

}  // namespace game
