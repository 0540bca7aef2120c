/*
 * Wraps one stored integer, building the preference anew for each read or write, so no copy of the
 * count is kept here.
 */
#include "game/meta/offers/BuyArmorNotificationPref.hpp"

#include <string>

#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {

namespace {
GameIntegerPreference count() {
    return {std::string(BuyArmorNotificationPref::ArmorNotificationCountKey), 0};
}
}  // namespace

int BuyArmorNotificationPref::GetArmorNotificationCount() {
    return count().getValue();
}

bool BuyArmorNotificationPref::SetArmorNotificationCount(int Number) {
    return count().setValue(Number);
}

}  // namespace game
