// Power shots in the endless match, through the power button and dragged shots: each power shot is
// paid after it leaves the bow, from a free shot, else the super-arrow stock, else 200 coins; a paid
// shot turns the stored switch off; with nothing to pay the switch goes off at once and the shop
// opens on its items tab.
#include <vector>

#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"
#include "game/combat/items/PlayerPowerController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

using game::GamePref;
using game::ItemPref;
using game::PowerButtonPref;

namespace {

class PowerShot : public endless_test::EndlessMatchTest {
protected:
    /// A match with `stock` super arrows and `coins`, the player guarded against the enemy's shots.
    void startWith(int stock, std::int64_t coins) {
        eng::setStore(eng::PreferenceStore::inMemory());
        skipLessons();
        ItemPref::addSuperDamageItem(stock - ItemPref::getSuperDamageItem());
        GamePref::addCoin(coins);
        startGuarded();
    }
    /// The match starts (its stored values as they are), the player guarded, its shots watched.
    void startGuarded() {
        startMatch();
        step(30);
        ASSERT_TRUE(player()->addShield(true, false, 1000));
        powered_.clear();
        eng::Ref<game::StickmanArcherController> archer(*player()->archer());
        player()->archer()->OnArrowShoot.addListener([this, archer] {
            if (archer) powered_.push_back(archer->weaponID == 1);
        });
    }
    /// A finger taps the power button.
    void touchPower() {
        const eng::Vec2 centre = screenCentreOf(powerButton().gameObject());
        play(eng::InputScript{}.fingerDown(0, 2, centre).fingerUp(1, 2, centre));
        step(3);
    }
    /// One dragged shot at the enemy, once the bow is loaded and an enemy stands; whether it was a
    /// power shot.
    bool dragShot() {
        const std::size_t before = powered_.size();
        EXPECT_TRUE(stepUntil([] { return living(enemy()) && player()->archer()->isShootable(); }, 400));
        shootByDrag();
        EXPECT_TRUE(stepUntil([&] { return powered_.size() > before; }, 60));
        step(5);
        return powered_.size() > before && powered_.back();
    }
    static game::ItemPanelPowerButtonController& powerButton() { return *match().ItemPanel->PowerButton; }
    static bool looksArmed() {
        return powerButton().IconPower->activeSelf() && !powerButton().IconNormal->activeSelf();
    }
    static bool shopOpen() {
        auto* shop = eng::findFirst<game::ShopCoinController>();
        return shop && shop->Panels[game::ShopCoinController::itemsTab]->activeSelf();
    }

    std::vector<bool> powered_;
};

}  // namespace

TEST_F(PowerShot, EachIsPaidByAFreeShotElseTheStockElseCoinsAndTurnsTheSwitchOff) {
    struct Case {
        const char* what;
        bool freeShot;
        bool switchOn;
        int stock;
        std::int64_t coins;
        int stockAfter;
        std::int64_t coinsAfter;
    };
    const Case cases[] = {
        {"a free shot with the switch off", true, false, 3, 0, 3, 0},
        {"a free shot with the switch on", true, true, 3, 0, 3, 0},
        {"the stock", false, true, 2, 450, 1, 450},
        {"coins", false, true, 0, 450, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(c.stock, c.coins);
        EXPECT_FALSE(looksArmed());
        if (c.switchOn) touchPower();
        if (c.freeShot) player()->FreePower();
        EXPECT_EQ(PowerButtonPref::IsPower(), c.switchOn);
        EXPECT_TRUE(looksArmed());
        EXPECT_FALSE(shopOpen());

        EXPECT_TRUE(dragShot()) << "the weapon's power variant";
        EXPECT_EQ(ItemPref::getSuperDamageItem(), c.stockAfter);
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter);
        EXPECT_FALSE(PowerButtonPref::IsPower());
        EXPECT_FALSE(looksArmed());
        EXPECT_FALSE(dragShot()) << "the next shot is a normal one";
        EXPECT_EQ(ItemPref::getSuperDamageItem(), c.stockAfter);
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter);
    }
}

TEST_F(PowerShot, CoinsPayUntilTheyRunShortThenTheSwitchWillNotStayOnAndTheShopOpens) {
    startWith(0, 450);
    touchPower();
    EXPECT_TRUE(dragShot());
    EXPECT_EQ(GamePref::getCoin(), 250);
    touchPower();
    EXPECT_TRUE(PowerButtonPref::IsPower());
    EXPECT_TRUE(dragShot());
    EXPECT_EQ(GamePref::getCoin(), 50);

    touchPower();
    EXPECT_FALSE(PowerButtonPref::IsPower()) << "stored off again at once";
    EXPECT_FALSE(looksArmed());
    ASSERT_TRUE(shopOpen());
    // Closed again (past its guard against a double tap), the shop lets the next shot through.
    step(32);
    eng::findFirst<game::ShopCoinController>()->close();
    step();
    EXPECT_FALSE(dragShot());
    EXPECT_EQ(GamePref::getCoin(), 50);
}

TEST_F(PowerShot, TheStoredSwitchArmsTheNextMatchAndTurnsOffThere) {
    startWith(1, 0);
    touchPower();
    ASSERT_TRUE(PowerButtonPref::IsPower());
    // The next match: power is armed as soon as the player stands.
    const int stock = ItemPref::getSuperDamageItem();
    startGuarded();
    EXPECT_TRUE(looksArmed());
    EXPECT_EQ(player()->archer()->weaponID, 1);
    EXPECT_TRUE(dragShot());
    EXPECT_EQ(ItemPref::getSuperDamageItem(), stock - 1);
    EXPECT_FALSE(PowerButtonPref::IsPower());
}

TEST_F(PowerShot, ASwitchTurnedOffAgainDisarmsWithoutTheShop) {
    startWith(2, 0);
    touchPower();
    EXPECT_TRUE(looksArmed());
    touchPower();
    EXPECT_FALSE(PowerButtonPref::IsPower());
    EXPECT_FALSE(looksArmed());
    EXPECT_FALSE(shopOpen());
    EXPECT_FALSE(dragShot());
    EXPECT_EQ(ItemPref::getSuperDamageItem(), 2);
}

TEST_F(PowerShot, AShotOfAReplacedPlayerPaysNothing) {
    startWith(3, 0);
    touchPower();
    std::function<void()> previousPayment = player()->archer()->onShotArrow;
    // The player dies and comes back through the revive offer; the old fighter's payment is stale.
    GamePref::addCoin(500);
    killPlayer();
    ASSERT_TRUE(stepUntil([] { return match().saveMeMenu->gameObject().activeInHierarchy(); }, 200));
    match().saveMeMenu->buyByCoin();
    ASSERT_TRUE(stepUntil([] { return living(player()); }, 200));
    previousPayment();
    EXPECT_EQ(ItemPref::getSuperDamageItem(), 3);
    EXPECT_TRUE(PowerButtonPref::IsPower());
}
