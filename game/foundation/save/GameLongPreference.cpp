/*
 * Stored and default values take one path, since both are decimal text handed to Parse::parseLong;
 * writes go through StoreWrite, which saves at once.
 */
#include "game/foundation/save/GameLongPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/language/Parse.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

std::int64_t GameLongPreference::getValue() const { return Parse::parseLong(eng::store().getString(key, defaultValue)); }

bool GameLongPreference::setValue(std::int64_t value) const {
    return StoreWrite::setString(key, std::to_string(value));
}

}  // namespace game
