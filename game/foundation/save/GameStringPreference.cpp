/*
 * Reads the text straight from the store, with the default as fallback, and writes it through
 * StoreWrite, which then saves.
 */
#include "game/foundation/save/GameStringPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

std::string GameStringPreference::getValue() const { return eng::store().getString(key, defaultValue); }

bool GameStringPreference::setValue(std::string_view value) const {
    return StoreWrite::setString(key, value);
}

}  // namespace game
