// The weapon catalogue: ownership, buying with coins or for free, the active weapon and a stored index
// that names no weapon.
#include "game/meta/catalogue/WeaponPref.hpp"

#include <limits>

#include "game/foundation/save/GamePref.hpp"
#include "game/meta/CatalogueTest.hpp"

namespace {

using game::GamePref;
using game::WeaponPref;
using testing_support::CatalogueTest;

// Checks the eight weapons, whose ownership is one stored flag per weapon and whose active weapon
// is one stored index for all. Buying sets the flag and pays, setActive writes the index, and
// neither does the other's work. Ownership here has no end, so the clock plays no part. The helper
// hands out references into the table, and tests compare addresses with it, so weapons() must keep
// returning the same lasting table.
const WeaponPref::WeaponProperty& weapon(int index) {
    return WeaponPref::weapons()[index];
}

class WeaponPrefTest : public CatalogueTest {};

TEST_F(WeaponPrefTest, AFreshInstallOwnsAndUsesTheBow) {
    EXPECT_EQ(WeaponPref::getCurrentActiveWeapon(), &weapon(0));
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 0);
    EXPECT_EQ(WeaponPref::TrialWeapon, -1);
    EXPECT_TRUE(weapon(0).isTakeOwn());
    EXPECT_TRUE(weapon(0).isActive());
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(weapon(i).isTakeOwn()) << i;
        EXPECT_FALSE(weapon(i).isActive()) << i;
    }
}

TEST_F(WeaponPrefTest, NamesAndPowerTextsComeFromTheLanguageTable) {
    EXPECT_EQ(weapon(0).name, "Bow");
    EXPECT_EQ(weapon(5).superDamageDescribe, "x3 <color=#73d0de>SHOTS</color>");
    EXPECT_EQ(weapon(7).superDamageDescribe, "x2 <color=#73d0de>DAMAGE</color>");
    EXPECT_EQ(weapon(3).delayDescribe, "");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(weapon(i).index, i);
        EXPECT_FALSE(weapon(i).name.empty()) << i << " has a name in the language table";
    }
}

TEST_F(WeaponPrefTest, BuyingPaysOnceWhenTheCoinsSuffice) {
    struct Case {
        const char* what;
        int index;
        bool free, ownedBefore;
        std::int64_t coins;
        bool result;
        std::int64_t coinsAfter;
    };
    // Weapon 1 costs 500 coins. Buying what is owned already, the bow included, reports success
    // but takes nothing: the 500 coins stay.
    for (Case c : {Case{"exactly the price", 1, false, false, 500, true, 0},
                   {"one coin short", 1, false, false, 499, false, 499},
                   {"free with no coins", 7, true, false, 0, true, 0},
                   {"owned already", 1, false, true, 500, true, 500},
                   {"the bow", 0, false, true, 0, true, 0}}) {
        store().deleteAll();
        if (c.ownedBefore && c.index > 0) {
            // Taken for free, so the balance afterwards is exactly the coins of the case.
            ASSERT_TRUE(weapon(c.index).buy(true));
        }
        GamePref::addCoin(c.coins);

        EXPECT_EQ(weapon(c.index).buy(c.free), c.result) << c.what;
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter) << c.what;
        // The result doubles as the expected ownership, since buy returns true both for a new
        // purchase and for an owned weapon.
        EXPECT_EQ(weapon(c.index).isTakeOwn(), c.result) << c.what;
        EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 0) << c.what << ": buying does not equip";
    }
    store().deleteAll();
    GamePref::addCoin(499);
    weapon(1).buy(false);
    // The key must be absent, not merely 0.
    EXPECT_FALSE(store().hasKey("WP.tSpearman")) << "a failed purchase stores nothing";
}

TEST_F(WeaponPrefTest, OnlyAStoredOneOwnsAWeaponAndTheBowIsAlwaysOwned) {
    store().setInt("WP.tSnowboy", 2);
    EXPECT_FALSE(weapon(2).isTakeOwn());
    store().setInt("WP.tSnowboy", 1);
    EXPECT_TRUE(weapon(2).isTakeOwn());
    // Even an explicit 0 does not take the bow away, so there is always a weapon to fall back on.
    store().setInt("WP.tBowman", 0);
    EXPECT_TRUE(weapon(0).isTakeOwn());
}

TEST_F(WeaponPrefTest, SettingAWeaponActiveMakesItTheOnlyActiveOne) {
    // Weapon 6 was not bought: setActive does not ask for ownership, so a caller that cares has to
    // check isTakeOwn first.
    weapon(6).setActive();
    EXPECT_EQ(store().getInt("WP.a"), 6);
    EXPECT_EQ(WeaponPref::getCurrentActiveWeapon(), &weapon(6));
    EXPECT_EQ(WeaponPref::GetNextUseWeapon(), 6);
    EXPECT_EQ(WeaponPref::getActiveWeaponOrFirst().resourceName, "StickmanAxe");
    // With a single index for all weapons, activating one switches the previous one off without a
    // further write.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(weapon(i).isActive(), i == 6) << i;
}

TEST_F(WeaponPrefTest, AStoredIndexNamingNoWeaponHasNoActiveWeaponAndTemplatesUseTheBow) {
    // Valid indices are 0 to 7, so 8 is the first past the end. The readers answer differently:
    // the pointer is null and must be tested before use, the index is -1, and only
    // getActiveWeaponOrFirst still gives a weapon.
    for (int stored : {-1, 8, 1000, std::numeric_limits<int>::min()}) {
        store().setInt("WP.a", stored);
        EXPECT_EQ(WeaponPref::getCurrentActiveWeapon(), nullptr) << stored;
        EXPECT_EQ(WeaponPref::GetNextUseWeapon(), -1) << stored;
        EXPECT_EQ(WeaponPref::getActiveWeaponOrFirst().resourceName, "Bowman") << stored;
    }
}

}  // namespace
