#pragma once
// The four consumable item stocks the player carries into matches: 5 of each on a fresh install,
// never stored below 0, no upper limit.
#include <string_view>

namespace game {

class ItemPref {
public:
    static constexpr std::string_view healthKey = "healthItem";
    /// The super arrow's stock.
    static constexpr std::string_view superdamageKey = "superdamageItem";
    static constexpr std::string_view shieldKey = "shieldItem";
    static constexpr std::string_view freezeKey = "freezeItem";

    /// The stocks (5 when never stored).
    static int getHealthItem();
    static int getSuperDamageItem();
    static int getShieldItem();
    static int getFreezeItem();
    /// Adds to a stock (negative spends), storing at least 0, and saves; false (and the stock as it
    /// was) when the store refused.
    static bool addHealthItem(int add);
    static bool addSuperDamageItem(int add);
    static bool addShieldItem(int add);
    static bool addFreezeItem(int add);
};

}  // namespace game
