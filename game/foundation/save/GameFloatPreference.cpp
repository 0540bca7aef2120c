/*
 * Reads the float straight from the store and sends writes through StoreWrite, which saves the
 * store after each accepted one.
 */
#include "game/foundation/save/GameFloatPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

float GameFloatPreference::getValue() const { return eng::store().getFloat(key, defaultValue); }

bool GameFloatPreference::setValue(float value) const {
    return StoreWrite::setFloat(key, value);
}

}  // namespace game
