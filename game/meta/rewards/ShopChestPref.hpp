#pragma once
// How many chests of each kind the player owns and has not opened yet: one integer per chest row.
#include <string_view>

namespace game {

class ShopChestPref {
public:
    /// Prefix of the counts: "chest" + the row number in decimal.
    static constexpr std::string_view chestKey = "chest";

    /// The owned chests of row `ID`; 0 when none were ever stored.
    static int getChest(int ID);
    /// Adds to the owned chests of row `ID` (negative opens), storing at least 0, and saves; false
    /// (and the count as it was) when the store refused.
    static bool addChest(int ID, int add);
};

}  // namespace game
