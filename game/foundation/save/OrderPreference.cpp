/*
 * hasNew writes nothing, so it stays true for a new period until Renew stores that period's
 * marker.
 */
#include "game/foundation/save/OrderPreference.hpp"

#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/StoreWrite.hpp"

namespace game {

bool OrderPreference::hasNew() const { return !eng::store().hasKey(key) || eng::store().getString(key) != order(); }

bool OrderPreference::Renew() const {
    return StoreWrite::setString(key, order());
}

}  // namespace game
