/*
 * Writes a value to the shared store and saves the store only if the write was accepted, so a
 * refused write causes no save.
 */
#include "game/foundation/save/StoreWrite.hpp"

#include "engine/store/PreferenceStore.hpp"

namespace game {

void StoreWrite::setInt(std::string_view key, int value) {
    if (eng::store().setInt(key, value)) eng::store().save();
}

void StoreWrite::setFloat(std::string_view key, float value) {
    if (eng::store().setFloat(key, value)) eng::store().save();
}

void StoreWrite::setString(std::string_view key, std::string_view value) {
    if (eng::store().setString(key, value)) eng::store().save();
}

}  // namespace game
