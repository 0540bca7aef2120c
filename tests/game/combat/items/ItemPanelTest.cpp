// The endless match's item panel through its own buttons: a use from the stock, one bought for the
// slot's price, the shop when the coins fall short, nothing taken when the effect cannot apply; the
// stored show/hide choice; the right-hand mirror; the shop's purchases reaching the panel.
#include <optional>

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/fighter/FreezeElement.hpp"
#include "game/combat/items/ItemNumberCountController.hpp"
#include "game/combat/items/ItemPanelButton.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/combat/items/ShieldController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/catalogue/PowerButtonPref.hpp"
#include "game/meta/progression/AchievementButtonController.hpp"
#include "game/meta/progression/ArchievementController.hpp"
#include "game/meta/progression/ArchievementList.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

using game::GamePref;
using game::ItemPanelController;
using game::ItemPref;

namespace {

// Starts an endless match, sets up stock, coins and health through the saved preferences and the
// player, and then presses the panel's slots with scripted mouse clicks. Results are read from the
// same places: the preferences, the player's health, the slot's children and the shop window. The
// preferences must be set before the match starts where the test is about what the panel shows at
// first. The helpers look the panel up anew at each call, so they stay right after another match
// has started.
class ItemPanel : public endless_test::EndlessMatchTest {
protected:
    static ItemPanelController& panel() { return *match().ItemPanel; }
    static eng::GameObject& slot(const char* path) { return *panel().gameObject().find(path); }
    /// Clicks the middle of the object's rectangle and lets the click land.
    void click(const eng::GameObject& target) {
        // The press and the release fall in different frames, and the three further frames let the
        // button's action run before the caller checks anything.
        const eng::Vec2 centre = screenCentreOf(target);
        play(eng::InputScript{}.mouseDown(0, centre).mouseUp(1, centre));
        step(3);
    }
    // Null until a shop window exists, which is how the tests tell that none was opened.
    static game::ShopCoinController* shop() { return eng::findFirst<game::ShopCoinController>(); }
    static bool shows(const eng::GameObject& slotObject, const char* child) {
        return slotObject.child(child)->activeSelf();
    }
    static std::string count(const char* path) {
        return slot(path).find(ItemPanelController::kCountText)->get<eng::Text>()->text();
    }
};

}  // namespace

TEST_F(ItemPanel, AHealFromTheStockOrForCoinsAndOnlyWhenItApplies) {
    struct Case {
        const char* what;
        int stock;
        std::int64_t coins;
        bool wounded;
        float healthAfter;
        int stockAfter;
        std::int64_t coinsAfter;
        bool shopOpens;
    };
    // The numbers come from a price of 50 and a heal of 100. A wounded player stands at 200 - 150
    // = 50 and is healed to 150; 60 coins leave 10, while 40 are too few, so health and coins stay
    // and the shop opens. At full health neither stock nor coins are touched.
    const Case cases[] = {
        {"one in the stock", 1, 0, true, 150, 0, 0, false},
        {"none, enough coins", 0, 60, true, 150, 0, 10, false},
        {"none, too few coins", 0, 40, true, 50, 0, 40, true},
        {"in the stock at full health", 3, 0, false, 200, 3, 0, false},
        {"none at full health", 0, 60, false, 200, 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty store, so coins or choices left by the one before cannot leak
        // in.
        eng::setStore(eng::PreferenceStore::inMemory());
        // Adding the difference sets the stock to exactly c.stock, whatever a new player begins
        // with.
        ItemPref::addHealthItem(c.stock - ItemPref::getHealthItem());
        GamePref::addCoin(c.coins);
        startMatch();
        step(30);
        eng::GameObject& health = slot(ItemPanelController::kHealthSlot);
        EXPECT_EQ(shows(health, "PriceLayout"), c.stock == 0);
        if (c.wounded) player()->health->addHealth(-150);
        click(health);
        EXPECT_EQ(player()->health->currentHealth, c.healthAfter);
        EXPECT_EQ(ItemPref::getHealthItem(), c.stockAfter);
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter);
        game::ShopCoinController* window = shop();
        // The window may be missing or merely inactive; both count as closed.
        EXPECT_EQ(window != nullptr && window->gameObject().activeSelf(), c.shopOpens);
        if (c.shopOpens) {
            EXPECT_TRUE(window->Panels[game::ShopCoinController::itemsTab]->activeSelf());
        }
        // The counter follows the stock: the price tag once it is empty.
        EXPECT_EQ(shows(health, "PriceLayout"), c.stockAfter == 0);
        EXPECT_EQ(shows(health, "Number"), c.stockAfter > 0);
    }
}

TEST_F(ItemPanel, ASlotWithoutAReadablePriceSellsNothing) {
    // With no stock the click has to go down the buying path, where the price is needed.
    ItemPref::addHealthItem(-ItemPref::getHealthItem());
    GamePref::addCoin(500);
    startMatch();
    step(30);
    eng::GameObject& health = slot(ItemPanelController::kHealthSlot);
    // The price is read from the slot's own label, so a text that is no number leaves nothing to
    // charge. The click must then give no heal and take no coins, although 500 would be plenty.
    health.find("PriceLayout/Text")->get<eng::Text>()->setText("free");
    player()->health->addHealth(-150);
    // The capture has to exist before the click to catch the error it logs.
    eng::log::Capture log;
    click(health);
    EXPECT_TRUE(log.hasError("shows no price"));
    EXPECT_EQ(player()->health->currentHealth, 50);
    EXPECT_EQ(GamePref::getCoin(), 500);
}

TEST_F(ItemPanel, ShieldAndFreezeUseTheStockOnlyWhenTheyTakeEffect) {
    // Two of each, so that a second use taken by mistake would show as 0 instead of 1.
    ItemPref::addShieldItem(2 - ItemPref::getShieldItem());
    ItemPref::addFreezeItem(2 - ItemPref::getFreezeItem());
    startMatch();
    step(30);
    click(slot(ItemPanelController::kShieldSlot));
    auto bubbles = player()->gameObject().descendants<game::ShieldController>();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles.front()->duration, 5);
    EXPECT_EQ(ItemPref::getShieldItem(), 1);
    click(slot(ItemPanelController::kShieldSlot));
    EXPECT_EQ(ItemPref::getShieldItem(), 1) << "a shield is already up";

    click(slot(ItemPanelController::kFreezeSlot));
    EXPECT_TRUE(enemy()->freeze());
    EXPECT_EQ(ItemPref::getFreezeItem(), 1);
    // With the enemy dead and the next not yet there, nobody can be frozen.
    step(4 * 60);
    enemy()->die();
    step();
    // The click finds no living enemy, so the freeze cannot apply and the stock must stay at 1.
    click(slot(ItemPanelController::kFreezeSlot));
    EXPECT_EQ(ItemPref::getFreezeItem(), 1);
}

TEST_F(ItemPanel, HealthAndFreezeFromTheStockCountTowardTheItemAchievements) {
    // The list is one shared instance, so it is reset here and again at the end to keep counts
    // from passing between tests.
    game::ArchievementList::reset();
    // The first item tier's counter; every tier counts alike.
    const auto uses = [] {
        return game::ArchievementList::instance().archievements[8].script()->pref().getValue();
    };
    ItemPref::addHealthItem(1 - ItemPref::getHealthItem());
    ItemPref::addShieldItem(1 - ItemPref::getShieldItem());
    ItemPref::addFreezeItem(1 - ItemPref::getFreezeItem());
    GamePref::addCoin(500);
    startMatch();
    step(30);
    player()->health->addHealth(-150);
    click(slot(ItemPanelController::kHealthSlot));
    EXPECT_EQ(uses(), 1) << "a heal from the stock";
    click(slot(ItemPanelController::kShieldSlot));
    EXPECT_EQ(uses(), 1) << "a shield does not count";
    click(slot(ItemPanelController::kFreezeSlot));
    EXPECT_EQ(uses(), 2) << "a freeze from the stock";
    // Wounded again, because a click at full health would do nothing. The stock is now empty, so
    // this heal is paid for with coins and must leave the counter at 2.
    player()->health->addHealth(-100);
    click(slot(ItemPanelController::kHealthSlot));
    EXPECT_EQ(ItemPref::getHealthItem(), 0);
    EXPECT_LT(GamePref::getCoin(), 500) << "the heal was bought";
    EXPECT_EQ(uses(), 2) << "a heal bought for coins does not count";
    game::ArchievementList::reset();
}

// Carries an achievement from the match to the home scene: ten heals from the stock are counted,
// the scene changes, and the trophy and its window must show the result. Entry 8 is the same item
// tier whose counter the achievement test above reads.
TEST_F(ItemPanel, TenHealsInAMatchLightTheTrophyAndWaitInTheWindowBackHome) {
    game::ArchievementList::reset();
    ItemPref::addHealthItem(10 - ItemPref::getHealthItem());
    startMatch();
    step(30);
    for (int i = 0; i < 10; ++i) {
        // Each heal needs a wound first; at full health the click would leave the stock alone and
        // the count would stop short of ten.
        player()->health->addHealth(-30);
        click(slot(ItemPanelController::kHealthSlot));
    }
    ASSERT_EQ(ItemPref::getHealthItem(), 0) << "every heal came from the stock";
    // The match's objects go with its scene, so what the trophy shows has to come from the kept
    // progress.
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    step(2);
    auto* trophy = eng::findFirst<game::AchievementButtonController>();
    ASSERT_NE(trophy, nullptr);
    EXPECT_TRUE(trophy->gameObject().child("HighLight")->activeSelf());
    click(trophy->gameObject());
    step(20);
    game::ArchievementController* window = game::ArchievementController::getAvailableAchievementPopup();
    ASSERT_NE(window, nullptr);
    const game::AchievementItemController& tier = *window->achievements[8];
    EXPECT_TRUE(tier.gameObject().activeSelf());
    EXPECT_TRUE(tier.IsClaimable) << "the first item tier is reached";
    game::ArchievementList::reset();
}

TEST_F(ItemPanel, ItStartsAsTheStoredChoiceLeftItAndTheToggleFlipsAndStoresIt) {
    // Must be stored before the match starts, since the panel takes its first state from it.
    eng::store().setInt("panel", 0);
    startMatch();
    step(30);
    ItemPanelController& p = panel();
    eng::Animator& anim = *p.gameObject().get<eng::Animator>();
    eng::GameObject& toggle = eng::findFirst<game::ItemPanelButton>()->gameObject();
    // Corner 2 gives the right edge and corner 0 the left one. The screen begins at x = -640, so a
    // right edge below that means wholly hidden, and a left edge above it means wholly shown.
    auto screenX = [&] { return p.gameObject().rectTransform()->worldCorners()[2].x; };
    EXPECT_FALSE(anim.getBool("show"));
    EXPECT_FALSE(slot("Health").activeSelf());
    EXPECT_LT(screenX(), -640) << "off the screen";

    click(toggle);
    step(30);
    EXPECT_TRUE(anim.getBool("show"));
    EXPECT_TRUE(slot("Health").activeSelf());
    EXPECT_GT(p.gameObject().rectTransform()->worldCorners()[0].x, -640);
    EXPECT_EQ(eng::store().getInt("panel"), 1);

    click(toggle);
    // The choice is stored at once, while the slots stay active for the slide; only after 30 more
    // frames are they switched off.
    EXPECT_EQ(eng::store().getInt("panel"), 0);
    EXPECT_TRUE(slot("Health").activeSelf()) << "the slots slide out before they go";
    step(30);
    EXPECT_FALSE(slot("Health").activeSelf());
    EXPECT_LT(screenX(), -640);

    // The next match starts hidden too; a fresh player's starts shown.
    startMatch();
    step(30);
    EXPECT_FALSE(slot("Health").activeSelf());
    // An empty store has no choice in it, and the panel then starts shown.
    eng::setStore(eng::PreferenceStore::inMemory());
    startMatch();
    step(30);
    EXPECT_TRUE(slot("Health").activeSelf());
    EXPECT_TRUE(panel().gameObject().get<eng::Animator>()->getBool("show"));
    EXPECT_GT(panel().gameObject().rectTransform()->worldCorners()[0].x, -640);
}

// The left-hand setting is turned off before the match, and the panel must appear on the other
// side. Mirroring by a negative scale would also turn the slot's text around, so the slot's total
// x scale has to come out positive.
TEST_F(ItemPanel, ARightHandedPlayerFindsItMirroredOnTheRightAndReadingTheRightWay) {
    GamePref::setLeftHand(false);
    startMatch();
    step(30);
    eng::GameObject& health = slot(ItemPanelController::kHealthSlot);
    EXPECT_GT(health.transform().position().x, 300);
    EXPECT_GT(health.transform().lossyScale().x, 0);
    // Still a working button there.
    player()->health->addHealth(-150);
    click(health);
    EXPECT_EQ(player()->health->currentHealth, 150);
}

// Builds a counter by hand with the children it switches between, Number with its Text and
// PriceLayout, and refreshes it directly. The oddly cased type must still find the freeze stock:
// at 0 only the price tag shows, at 3 only the number.
TEST_F(ItemPanel, ACounterShowsItsStockOrItsPriceTagWhateverTheCaseOfItsType) {
    ItemPref::addFreezeItem(-ItemPref::getFreezeItem());
    startMatch();
    eng::GameObject& holder = make("Counter", &panel().gameObject(), true);
    holder.addChild("Number", true).addChild("Text", true).add<eng::Text>();
    holder.addChild("PriceLayout", true);
    auto& counter = holder.add<game::ItemNumberCountController>();
    counter.type = "FrEeZe";
    counter.UpdateNumberCount();
    EXPECT_TRUE(holder.child("PriceLayout")->activeSelf());
    EXPECT_FALSE(holder.child("Number")->activeSelf());
    ItemPref::addFreezeItem(3);
    counter.UpdateNumberCount();
    EXPECT_EQ(holder.find("Number/Text")->get<eng::Text>()->text(), "3");
    EXPECT_TRUE(holder.child("Number")->activeSelf());
    EXPECT_FALSE(holder.child("PriceLayout")->activeSelf());
}

TEST_F(ItemPanel, AnItemBoughtInTheShopShowsOnThePanel) {
    ItemPref::addHealthItem(-ItemPref::getHealthItem());
    // Ten coins do not cover the price of 50, so the click opens the shop instead of buying.
    GamePref::addCoin(10);
    startMatch();
    step(30);
    click(slot(ItemPanelController::kHealthSlot));
    ASSERT_NE(shop(), nullptr);
    GamePref::addCoin(100);
    // The purchase goes straight through the shop's controller. No frame is stepped afterwards, so
    // the panel's count must change within the call itself.
    eng::findFirst<game::ItemShopController>()->buyHealth();
    EXPECT_EQ(ItemPref::getHealthItem(), 1);
    EXPECT_EQ(count(ItemPanelController::kHealthSlot), "1");
}

TEST_F(ItemPanel, TheTestKeysDoNothingOutsideATestBuild) {
    // The test is only meaningful with the test switch off, so a build with it on stops here
    // instead of failing later.
    static_assert(!GamePref::isTest);
    startMatch();
    step(30);
    // At 50 health a heal by key would show; at full health it could go unnoticed.
    player()->health->addHealth(-150);
    const int health = ItemPref::getHealthItem(), shield = ItemPref::getShieldItem();
    for (eng::Key key : {eng::Key::Q, eng::Key::E, eng::Key::W}) {
        play(eng::InputScript{}.key(0, key));
        step(3);
    }
    EXPECT_EQ(ItemPref::getHealthItem(), health);
    EXPECT_EQ(ItemPref::getShieldItem(), shield);
    EXPECT_EQ(player()->health->currentHealth, 50);
    EXPECT_FALSE(game::PowerButtonPref::IsPower());
}
