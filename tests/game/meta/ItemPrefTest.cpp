// The item stocks and the power-shot switch.
#include "game/meta/catalogue/ItemPref.hpp"

#include <limits>

#include "game/meta/CatalogueTest.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"

namespace {

using game::ItemPref;
using game::PowerButtonPref;
using testing_support::CatalogueTest;

// Ties a stock's raw store key to its getter and adder, so one loop can plant a value under the
// key, go through the game's function and read the raw result back.
struct Stock {
    const char* key;
    int (*get)();
    bool (*add)(int);
};
const Stock stocks[] = {{"healthItem", ItemPref::getHealthItem, ItemPref::addHealthItem},
                        {"superdamageItem", ItemPref::getSuperDamageItem, ItemPref::addSuperDamageItem},
                        {"shieldItem", ItemPref::getShieldItem, ItemPref::addShieldItem},
                        {"freezeItem", ItemPref::getFreezeItem, ItemPref::addFreezeItem}};

class ItemPrefTest : public CatalogueTest {};

TEST_F(ItemPrefTest, EachStockStartsAtFive) {
    for (const Stock& s : stocks) EXPECT_EQ(s.get(), 5) << s.key;
}

TEST_F(ItemPrefTest, StocksAreNeverStoredBelowZeroNorWrapAtTheTop) {
    struct Case {
        int start, add, expected;
    };
    constexpr int max = std::numeric_limits<int>::max();
    for (const Stock& s : stocks) {
        // Sums are clamped at both ends: 1 - 3 is stored as 0, and 5 + max, which would overflow
        // an int, as max. The last row adds the most negative int, which has no positive
        // counterpart to negate to.
        for (Case c : {Case{5, 2, 7},
                       {1, -3, 0},
                       {5, -5, 0},
                       {0, -1, 0},
                       {5, max, max},
                       {max, 1, max},
                       {5, std::numeric_limits<int>::min(), 0}}) {
            store().setInt(s.key, c.start);
            s.add(c.add);
            // The fallback -99 is no expected result, so a missing key can't pass for a stored 0.
            EXPECT_EQ(store().getInt(s.key, -99), c.expected) << s.key << ": " << c.start << " + " << c.add;
        }
        // The stocks are separate keys.
        for (const Stock& other : stocks) {
            if (&other == &s) continue;
            EXPECT_FALSE(store().hasKey(other.key)) << s.key << " wrote " << other.key;
        }
        // Without this the next stock's check for foreign keys would find the key planted in this
        // round.
        store().deleteAll();
    }
}

TEST_F(ItemPrefTest, ThePowerSwitchIsOffUntilSwitchedOnAndReadsOnlyAStoredOne) {
    EXPECT_FALSE(PowerButtonPref::IsPower());
    PowerButtonPref::SetPower(true);
    EXPECT_TRUE(PowerButtonPref::IsPower());
    EXPECT_EQ(store().getInt("PowerButton"), 1);
    PowerButtonPref::SetPower(false);
    EXPECT_FALSE(PowerButtonPref::IsPower());
    // The fallback -1 proves that switching off stores a 0 rather than leaving no key.
    EXPECT_EQ(store().getInt("PowerButton", -1), 0);
    store().setInt("PowerButton", 2);
    EXPECT_FALSE(PowerButtonPref::IsPower());
}

}  // namespace
