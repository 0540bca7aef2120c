/*
 * Passes text to and from the shared store unchanged; an empty stored text is distinct from a
 * missing key.
 */
#include "game/foundation/save/GameStringPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

std::string GameStringPreference::getValue() const { return eng::store().getString(key, defaultValue); }

void GameStringPreference::setValue(std::string_view value) const { StoreWrite::setString(key, value); }

}  // namespace game
