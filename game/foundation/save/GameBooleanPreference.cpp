/*
 * Reads the flag straight from the store, while writes go through StoreWrite, which saves the
 * store after each accepted write.
 */
#include "game/foundation/save/GameBooleanPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

bool GameBooleanPreference::getValue() const { return eng::store().getInt(key, defaultValue ? 1 : 0) == 1; }

bool GameBooleanPreference::setValue(bool value) const {
    return StoreWrite::setInt(key, value ? 1 : 0);
}

}  // namespace game
