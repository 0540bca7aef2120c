// Every purchase, reward and grant while another process holds the store's write lock: each one
// answers that it failed and the store is exactly as it was; once the lock is gone the same
// purchase goes through.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/LocalClock.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/offers/FirstPlayButtonController.hpp"
#include "game/meta/offers/FirstPlayPref.hpp"
#include "support/EngineTest.hpp"
#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"

namespace {

using game::GamePref;
using game::ShopArmorList;
using game::WeaponPref;
using Purchase = ShopArmorList::Purchase;
using namespace std::chrono_literals;

// Every row of the store's file, read by a connection of its own.
std::string rowsOf(const std::filesystem::path& file) {
    // Returns one "key=kind:value" line per row, so two snapshots compare as plain strings; the
    // fixed key order keeps equal contents equal. It reads the file itself and bypasses whatever
    // the game's store object holds in memory.
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT key || '=' || kind || ':' || quote(value) FROM preferences ORDER BY key",
                           -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW)
            rows += reinterpret_cast<const char*>(sqlite3_column_text(select, 0)) + std::string("\n");
        sqlite3_finalize(select);
    }
    // Stands outside the success branch because SQLite usually hands out a handle even when
    // opening fails, and closing a null one does nothing.
    sqlite3_close(db);
    return rows;
}

// The engine runs: the bonus refreshes the coin counters it finds.
class LockedStorePurchaseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::LocalClock::setOverride(1'673'784'000'000);
        ShopArmorList::setWeaponTrial(-1);
        WeaponPref::TrialWeapon = -1;
        // The store must be a real file here: both the lock holder and rowsOf work on its path.
        eng::setStore(eng::PreferenceStore::open(dir.path()));
        ASSERT_FALSE(store().file().empty());
        // Ample funds, so that under the lock a refusal can't come from an empty purse.
        GamePref::addCoin(100'000);
        GamePref::addDiamond(10'000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::LocalClock::setOverride(std::nullopt);
    }
    static eng::PreferenceStore& store() { return eng::store(); }

    testing_support::TempDir dir;
};

struct Attempt {
    const char* what;
    std::function<bool()> succeeds;  // makes the attempt; whether it answered success
};

// Runs twice, first under the lock and then without it, so each entry must be able to succeed once
// after the others. That is why the weapons and characters all have different indices. The video
// entry expects Counted, not Bought.
const Attempt attempts[] = {
    {"a weapon for coins", [] { return WeaponPref::weapons()[1].buy(false); }},
    {"a weapon for free", [] { return WeaponPref::weapons()[2].buy(true); }},
    {"a character for coins", [] { return ShopArmorList::armors()[1].buyWithCoin() == Purchase::Bought; }},
    {"a character for diamonds",
     [] { return ShopArmorList::armors()[3].buyWithDiamond() == Purchase::Bought; }},
    {"a character's video", [] { return ShopArmorList::armors()[2].addVideo() == Purchase::Counted; }},
    {"the first-play bonus", [] { return game::FirstPlayButtonController::Reward(); }},
    {"coins", [] { return GamePref::addCoin(50); }},
    {"an item", [] { return game::ItemPref::addHealthItem(1); }},
};

TEST_F(LockedStorePurchaseTest, EveryPurchaseAnswersFailureAndChangesNothing) {
    const std::string before = rowsOf(store().file());
    {
        // The lock outlasts every attempt in this block, so waiting for it is pointless; a short
        // timeout makes each one give up quickly.
        store().setBusyTimeout(20ms);
        testing_support::StoreLockHolder other(store().file());
        ASSERT_TRUE(other.held());
        for (const Attempt& a : attempts) {
            EXPECT_FALSE(a.succeeds()) << a.what << " answered success";
            // Compared after each attempt, not once at the end, so a stray or partial write is
            // pinned on the attempt that made it.
            EXPECT_EQ(rowsOf(store().file()), before) << a.what;
        }
        // The file is unchanged; these ask the game's own readers, which must not report a
        // purchase that failed to reach it.
        EXPECT_FALSE(WeaponPref::weapons()[1].isTakeOwn());
        EXPECT_FALSE(ShopArmorList::armors()[1].isHasBought());
        EXPECT_FALSE(game::FirstPlayPref::isTodayRewarded());
        EXPECT_EQ(GamePref::getCoin(), 100'000);
        EXPECT_EQ(GamePref::getDiamond(), 10'000);
    }
    for (const Attempt& a : attempts) EXPECT_TRUE(a.succeeds()) << a.what << " once the lock is gone";
    EXPECT_TRUE(WeaponPref::weapons()[1].isTakeOwn());
    EXPECT_TRUE(ShopArmorList::armors()[1].isHasBought());
    EXPECT_TRUE(game::FirstPlayPref::isTodayRewarded());
    // Only four attempts move coins: the weapon costs 500, the character its price, the bonus
    // brings 200 and the plain grant 50. That leaves 99,750 less the character's price; the free
    // weapon, the diamond purchase, the video and the item leave coins alone.
    EXPECT_EQ(GamePref::getCoin(), 100'000 - 500 - ShopArmorList::armors()[1].price + 200 + 50);
}

}  // namespace
