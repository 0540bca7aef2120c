#pragma once
// How often the offer of the dearest character the player can afford was asked for since it last
// showed.
#include <string_view>

namespace game {

class BuyArmorNotificationPref {
public:
    /// Preference key (integer) of the count.
    static constexpr std::string_view ArmorNotificationCountKey = "ArmorNotificationCount";

    /// The count (0 when never stored).
    static int GetArmorNotificationCount();
    /// Stores the count and saves; false when the store refused.
    static bool SetArmorNotificationCount(int Number);
};

}  // namespace game
