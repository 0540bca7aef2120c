// The chests on the real start screen's shop: their rows, buying one for diamonds, the opening and
// its prize at the chance's edge, the popup that opens each owned chest in turn, the stored price
// list, and a store that refuses.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/rewards/ShopChestItemController.hpp"
#include "game/meta/rewards/ShopChestList.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"
#include "game/modes/menus/PauseMenuController.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::GamePref;
using game::OpenChestPopupController;
using game::ShopArmorList;
using game::ShopChestList;
using Chest = ShopChestList::Chest;

/// The price list the catalogue is built with.
const std::vector<game::GlobalCoinFunction::ChestItem> builtInPrices{
    {1000, 20, 100}, {2500, 40, 200}, {4000, 60, 300}};

// Fixture for the chests, from the shop row to the popup. Coins, diamonds and chest counts live in
// the store, while the chest catalogue with its prices belongs to the process. A test that
// replaces the store therefore starts with no chests owned but keeps whatever prices were set
// last.
class ChestTest : public ShopTest {
protected:
    // The prices go back before the base class tears down, because setting them also writes the
    // list to the store.
    void TearDown() override {
        // The catalogue lives as long as the process: the next test finds it as built.
        ShopChestList::setPriceInformation(builtInPrices);
        ShopTest::TearDown();
    }
    // The extra frame makes up for the fraction the cast drops, so at least the asked time passes:
    // 0.75 seconds become 46 frames.
    void stepSeconds(float s) { step(static_cast<int>(s * 60) + 1); }
    /// The start screen's shop window, shown on tab `tab`.
    game::ShopCoinController& shopOn(int tab) {
        // Needs the start screen to be loaded already, since the controller found here is used
        // without a check.
        auto* start = eng::findFirst<game::StartSceneController>();
        game::ShopCoinController* window = game::ShopCoinController::openOrCreate(start->shopCoin);
        window->show(tab);
        step();
        return *window;
    }
    static const Chest& chest(int i) { return ShopChestList::chests()[static_cast<std::size_t>(i)]; }
    // Gives null when no row for that chest is found, for example when the shop is not open.
    static game::ShopChestItemController* row(int id) {
        for (auto* r : eng::findAll<game::ShopChestItemController>())
            if (r->ChestID == id) return r;
        return nullptr;
    }
    // Looks the popup up on each call and keeps no pointer. The popup goes away when it closes,
    // and the next chest may come in another one.
    static OpenChestPopupController* popup() { return eng::findFirst<OpenChestPopupController>(); }
    static std::string spriteOf(const eng::Ref<eng::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    /// The chances of every chest set to `percent`, through the stored price list.
    static void chances(float percent) {
        // Works on a copy of the built-in list, so the coins and prices keep their usual values
        // and just the chance changes.
        auto prices = builtInPrices;
        for (auto& p : prices) p.ArmorPercentage = percent;
        ShopChestList::setPriceInformation(prices);
    }
    /// Every character but the first owned, except `left`.
    static void ownAllBut(std::vector<int> left) {
        // The loop starts at 1 because the first character is owned from the beginning. An index
        // in the list that matches no character, such as -1, leaves nobody out, so all of them end
        // up owned.
        const auto& armors = ShopArmorList::armors();
        for (std::size_t i = 1; i < armors.size(); ++i)
            if (std::find(left.begin(), left.end(), static_cast<int>(i)) == left.end())
                armors[i].pref().buy();
    }
    /// The popup's collect button appeared and was clicked; the popup is gone once its close ended.
    void collect() {
        // The button appears some time after the chest is opened, so this waits up to 120 frames
        // for it. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(stepUntil(
            [] { return popup() && popup()->gameObject().find("Window/Collect")->activeSelf(); }, 120));
        click(*popup()->gameObject().find("Window/Collect"));
        // Lets the closing animation finish, so that a popup found afterwards is a new one.
        step(20);
    }
};

TEST_F(ChestTest, RowsShowEachChestsPictureContentsAndPrice) {
    startScreen();
    shopOn(game::ShopCoinController::coinsTab);
    const char* coins[] = {"+1000 COINS", "+2500 COINS", "+4000 COINS"};
    const char* chances[] = {"+20% CHANCE OF A CHARACTER", "+40% CHANCE OF A CHARACTER",
                             "+60% CHANCE OF A CHARACTER"};
    const char* prices[] = {"100", "200", "300"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        game::ShopChestItemController* r = row(i);
        ASSERT_TRUE(r);
        EXPECT_EQ(spriteOf(r->Image), "Chest " + std::to_string(i + 1));
        EXPECT_EQ(r->RewardCoin->text(), coins[i]);
        EXPECT_EQ(r->RewardChampion->text(), chances[i]);
        EXPECT_EQ(r->Price->text(), prices[i]);
    }
    // A chance with a fraction keeps it, written with a point whatever the device's language.
    ShopChestList::setPriceInformation({{5, 12.5f, 7}});
    // The new list has one row, so it changes the first chest and no other. Hiding and showing the
    // row makes it read the catalogue again.
    game::ShopChestItemController* first = row(0);
    first->gameObject().setActive(false);
    first->gameObject().setActive(true);
    EXPECT_EQ(first->RewardChampion->text(), "+12.5% CHANCE OF A CHARACTER");
    EXPECT_EQ(first->RewardCoin->text(), "+5 COINS");
}

TEST_F(ChestTest, BuyingTakesThePriceAndOpensTheChestShortOfDiamondsTheCountersShake) {
    struct Case {
        int diamonds, chest;
        bool bought;
    };
    // The second chest costs 200: with exactly 200 diamonds it is bought and nothing is left, with
    // 199 it is refused and the diamonds stay. The first chest at 100 is again an exact match.
    for (Case c : {Case{200, 1, true}, Case{199, 1, false}, Case{100, 0, true}, Case{0, 2, false}}) {
        SCOPED_TRACE(c.diamonds);
        eng::setStore(eng::PreferenceStore::inMemory());
        GamePref::addDiamond(c.diamonds);
        startScreen();
        shopOn(game::ShopCoinController::coinsTab);
        auto* counter = eng::findFirst<game::DiamondController>();
        // The counter's resting place is taken before the click, as the shake is recognised by any
        // departure from it.
        const eng::Vec3 base = counter->transform().localPosition();
        click(*row(c.chest)->gameObject().find("Buy"));
        EXPECT_EQ(GamePref::getDiamond(), c.bought ? c.diamonds - chest(c.chest).price : c.diamonds);
        EXPECT_EQ(chest(c.chest).getNumber(), c.bought ? 1 : 0);
        // Has to stop the case on a mismatch, because the next branch uses the popup's fields.
        ASSERT_EQ(popup() != nullptr, c.bought);
        if (c.bought) {
            // Compares addresses: the popup refers to the catalogue's own entry and not to a copy.
            EXPECT_EQ(popup()->chest, &chest(c.chest));
            EXPECT_EQ(spriteOf(popup()->chestImage), "Chest " + std::to_string(c.chest + 1));
        } else {
            // One frame away from the resting place is enough. The counter may pass through that
            // place again while it shakes, so a check at one fixed frame could miss it.
            EXPECT_TRUE(stepUntil([&] { return counter->transform().localPosition() != base; }, 10))
                << "the diamond counter shakes";
        }
    }
}

TEST_F(ChestTest, OpeningPaysTheCoinsAndBelowTheChanceGrantsACharacterNotOwned) {
    struct Case {
        const char* what;
        int chest;
        // The draw is compared with the chest's percentage and wins when strictly below it: 19.99
        // wins against 20, and 20 does not.
        float draw;
        // A position in the list of characters still to be won, not a character's index. With 3, 7
        // and 9 left, pick 1 means character 7; with all ten left, 1 to 10, pick 9 means character
        // 10.
        int pick;
        std::vector<int> notOwned;  // characters left to win; empty: all the catalogue's
        int won;                    // -1: none
    };
    const Case cases[] = {
        {"just below the chance", 0, 19.99f, 0, {}, 1},
        {"at the chance: strictly below wins", 0, 20, 0, {}, -1},
        {"the last of the candidates", 2, 0, 9, {}, 10},
        {"the candidates in catalogue order", 1, 39, 1, {3, 7, 9}, 7},
        {"every character owned: coins only", 2, 0, 0, {-1}, -1},
        {"the one character left, just below 60 %", 2, 59.9f, 0, {5}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::setStore(eng::PreferenceStore::inMemory());
        // An empty list skips the purchases, so the ten characters after the first are still to be
        // won. To leave none, the case passes -1, which no character matches.
        if (!c.notOwned.empty()) ownAllBut(c.notOwned);
        // Two chests are given so that the count after opening, 1, shows that exactly one was used
        // up.
        chest(c.chest).addNumber(2);
        int asked = -1;
        // Both random choices are passed in, which makes the result predictable. The callback
        // receives the number of candidates and returns the position to take; recording that
        // number shows that owned characters were left out before the pick.
        const ShopChestList::Opening opening = chest(c.chest).open(c.draw, [&](int n) {
            asked = n;
            return c.pick;
        });
        ASSERT_TRUE(opening.opened);
        EXPECT_EQ(chest(c.chest).getNumber(), 1);
        // The coins are paid in each case, with a character or without one.
        EXPECT_EQ(GamePref::getCoin(), chest(c.chest).RewardCoin);
        if (c.won < 0) {
            EXPECT_EQ(opening.character, nullptr);
            EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 0);
            continue;
        }
        ASSERT_NE(opening.character, nullptr);
        EXPECT_EQ(asked, c.notOwned.empty() ? 10 : static_cast<int>(c.notOwned.size()));
        EXPECT_EQ(opening.character->index, c.won);
        EXPECT_TRUE(ShopArmorList::armors()[static_cast<std::size_t>(c.won)].isHasBought());
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.won) << "the character won is equipped";
    }
    // A chest opened when none is owned still pays, and its count stays at 0.
    eng::setStore(eng::PreferenceStore::inMemory());
    // A draw of 100 lies above the built-in chances, so the coins are all that can be won here.
    EXPECT_TRUE(chest(0).open(100, [](int) { return 0; }).opened);
    EXPECT_EQ(chest(0).getNumber(), 0);
    EXPECT_EQ(GamePref::getCoin(), 1000);
}

TEST_F(ChestTest, ThePopupOpensOnceShowsThePrizeAndRefreshesTheCoinsInRealTime) {
    // Chances of 0 and 100 take the luck out of the popup's own draw, so both outcomes can be
    // tested without choosing a seed.
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        eng::setStore(eng::PreferenceStore::inMemory());
        // Comes after the store is replaced, since setting the chances also writes the price list
        // there.
        chances(chance);
        chest(2).addNumber(1);
        startScreen();
        ASSERT_TRUE(OpenChestPopupController::OpenChest(nullptr));
        step(20);
        OpenChestPopupController& p = *popup();
        EXPECT_EQ(p.chest, &chest(2));
        EXPECT_FALSE(p.rewardedTransforms[0]->activeSelf());
        EXPECT_FALSE(p.rewardedTransforms[1]->activeSelf());
        // Time stands still behind the popup; it moves all the same.
        eng::Time::setTimeScale(0);
        // Two taps in one frame open it once.
        const auto corners = p.OpenButtonTransform->rectTransform()->worldCorners();
        // The mean of two opposite corners is the button's centre. The added offset turns it into
        // the coordinates the input script takes.
        const eng::Vec2 centre = (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
        // Both presses fall in the same frame, before the button could disappear on a later one.
        // Opening twice would pay 8000 coins, or use up a chest the player does not have.
        play(eng::InputScript{}.mouseDown(0, centre).mouseUp(0, centre).mouseDown(0, centre).mouseUp(1,
                                                                                                     centre));
        step(2);
        EXPECT_FALSE(p.OpenButtonTransform->activeSelf());
        EXPECT_EQ(chest(2).getNumber(), 0);
        EXPECT_EQ(GamePref::getCoin(), 4000) << "paid once";
        const bool won = chance > 0;
        EXPECT_EQ(p.rewardedTransforms[0]->activeSelf(), !won);
        EXPECT_EQ(p.rewardedTransforms[1]->activeSelf(), won);
        for (const auto& text : p.rewardedCoinTexts) EXPECT_EQ(text->text(), "4000");
        if (won) {
            EXPECT_EQ(p.rewardWarriorImages[0]->sprite(), ShopArmorList::getCurrentArmor().getImage())
                << "the character's picture";
        }
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index != 0, won);

        // The counter inside the popup, not the shop's. The coins are already in the store at this
        // point, but the display must not give the prize away before the lid opens.
        auto* coins = p.gameObject().getInChildren<game::CoinViewController>();
        ASSERT_TRUE(coins);
        EXPECT_EQ(coins->text->text(), "0") << "the counter waits for the chest to open";
        EXPECT_EQ(spriteOf(p.chestImage), "Chest 3");
        // The animation is checked at two moments: by about 0.75 seconds the picture has changed
        // to the open chest, and half a second later the counter shows the new total.
        stepSeconds(0.75f);
        EXPECT_EQ(spriteOf(p.chestImage), "Chest 3 Open") << "the lid flew up";
        stepSeconds(0.5f);
        EXPECT_EQ(coins->text->text(), "4000");
        collect();
        EXPECT_EQ(popup(), nullptr) << "no chest left to open";
        // The scale is global, so it is put back before the next pass loads the start screen and
        // runs its animations.
        eng::Time::setTimeScale(1);
    }
}

TEST_F(ChestTest, ACharacterWonShowsWornInTheShopsCharacterRowsAtOnce) {
    // Chests also open from achievements, over a shop already showing its characters.
    chances(100);
    // Leaves character 4 as the single candidate. Together with a chance of 100 this fixes the
    // prize, whatever is drawn.
    ownAllBut({4});
    chest(0).addNumber(1);
    startScreen();
    shopOn(game::ShopCoinController::charactersTab);
    const auto rows = eng::findAll<game::ShopArmorItemController>(true);
    ASSERT_EQ(rows.size(), ShopArmorList::armors().size());
    // Checked before opening, so that the change seen afterwards can come only from the prize.
    EXPECT_FALSE(rows[4]->usingButton->activeSelf());
    ASSERT_TRUE(OpenChestPopupController::OpenChest(nullptr));
    step(20);
    // The button's method is called directly and no frame runs before the checks, so the rows must
    // be refreshed within the call itself.
    popup()->OpenButton();
    EXPECT_TRUE(rows[4]->usingButton->activeSelf()) << "the prize is worn";
    EXPECT_FALSE(rows[0]->usingButton->activeSelf());
    EXPECT_TRUE(rows[0]->equipButton->activeSelf());
}

TEST_F(ChestTest, OwnedChestsOpenOneAfterAnotherThenNothing) {
    chest(0).addNumber(2);
    chest(2).addNumber(1);
    startScreen();
    EXPECT_TRUE(OpenChestPopupController::IsAvailable());
    ASSERT_TRUE(OpenChestPopupController::OpenChest(nullptr));
    // The lowest index goes first and is used up before the next one: both copies of chest 0, then
    // chest 2. Chest 1 is passed over because none is owned.
    for (int expected : {0, 0, 2}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(
            stepUntil([] { return popup() && popup()->OpenButtonTransform->activeInHierarchy(); }, 30));
        EXPECT_EQ(popup()->chest, &chest(expected));
        click(*popup()->OpenButtonTransform);
        collect();
    }
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(OpenChestPopupController::IsAvailable());
    EXPECT_EQ(GamePref::getCoin(), 1000 + 1000 + 4000);
    // With no chest left the request gives null, so callers have to check what they get.
    EXPECT_EQ(OpenChestPopupController::OpenChest(nullptr), nullptr);
}

TEST_F(ChestTest, InAMatchTheBackKeyWaitsForTheChestToOpenThenClosesIt) {
    // The start screen quits on the back key whatever is open; a match hands it to the top window.
    chest(1).addNumber(1);
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(2);
    ASSERT_TRUE(OpenChestPopupController::OpenChest(nullptr));
    step(20);
    // The first back key comes while the chest is still closed, and the popup must ignore it.
    play(eng::InputScript{}.back(0));
    step(20);
    ASSERT_TRUE(popup()) << "an unopened chest would only open again";
    popup()->OpenButton();
    // Long enough for the opening to finish; after that the same key closes the popup.
    stepSeconds(1.3f);
    play(eng::InputScript{}.back(0));
    step(20);
    EXPECT_EQ(popup(), nullptr);
    // The pause menu is searched for among inactive objects too, because it exists but should be
    // hidden. If the key had passed through the closing popup, the menu would be showing.
    EXPECT_FALSE(eng::findFirst<game::PauseMenuController>(true)->gameObject().activeInHierarchy())
        << "the back key closed the chest and nothing below it";
}

TEST_F(ChestTest, TheStoredPriceListReplacesTheNumbersOfItsFirstThreeRowsAtLeastZero) {
    struct Row {
        int coin;
        float chance;
        int price;
    };
    struct Case {
        const char* text;
        Row rows[3];
    };
    const Row b0{1000, 20, 100}, b1{2500, 40, 200}, b2{4000, 60, 300};
    // A field that is missing or not a number counts as 0 and does not keep its built-in value, so
    // an empty object gives a row of zeros. Negative numbers become 0, and 1e30 and 1e300 stop at
    // the largest int and float. A fourth row is ignored. A text that is not a list, or a list
    // with an element that is not an object, leaves all the built-in rows in place.
    const Case cases[] = {
        {R"([{"Coin":5,"ArmorPercentage":12.5,"DiamondPrice":7}])", {{5, 12.5f, 7}, b1, b2}},
        {R"([{"Coin":-5,"ArmorPercentage":-1,"DiamondPrice":-9}])", {{0, 0, 0}, b1, b2}},
        {R"([{"Coin":1},{},{"DiamondPrice":3},{"Coin":9}])", {{1, 0, 0}, {0, 0, 0}, {0, 0, 3}}},
        {R"([{"Coin":1e30,"ArmorPercentage":1e300,"DiamondPrice":"12"}])",
         {{2147483647, 3.4028235e38f, 0}, b1, b2}},
        {"", {b0, b1, b2}},
        {"[]", {b0, b1, b2}},
        {"not json", {b0, b1, b2}},
        {R"({"Coin":5})", {b0, b1, b2}},
        {R"([{"Coin":5}, 3])", {b0, b1, b2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rows = ShopChestList::withPriceInformation(c.text);
        ASSERT_EQ(rows.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[i].RewardCoin, c.rows[i].coin) << i;
            EXPECT_EQ(rows[i].RewardChampion, c.rows[i].chance) << i;
            EXPECT_EQ(rows[i].price, c.rows[i].price) << i;
            // The index and the picture's name are no part of the list, so they must be the same
            // whatever it says.
            EXPECT_EQ(rows[i].index, i);
            EXPECT_EQ(rows[i].ResourceImage, "Chest " + std::to_string(i + 1));
        }
    }
    // Stored, the list applies to the catalogue at once and reads back the same.
    ASSERT_TRUE(ShopChestList::setPriceInformation({{300, 50, 30}, {-4, 5, 6}}));
    // Keeps the text as it was written, to be read back below.
    const std::string stored = eng::store().getString(ShopChestList::ChestPriceKey);
    EXPECT_EQ(chest(0).price, 30);
    // The -4 coins became 0 on the way in. The third chest, which the list does not mention, still
    // has its price of 300.
    EXPECT_EQ(chest(1).RewardCoin, 0);
    EXPECT_EQ(chest(2).price, 300);
    const auto again = ShopChestList::withPriceInformation(stored);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(again[i].RewardCoin, chest(i).RewardCoin);
}

TEST_F(ChestTest, ARefusedStoreBuysNothingAndLeavesTheChestToOpenAgain) {
    testing_support::RefusingStore refusing;
    eng::setStore(refusing.take());
    // 500 diamonds are more than the chest's price of 100, so if the purchase fails the store is
    // the reason, not the balance.
    GamePref::addDiamond(500);
    startScreen();
    shopOn(game::ShopCoinController::coinsTab);
    // Just the chest's count is refused, while the diamonds could still be written. A purchase
    // that took the price first would leave the player without diamonds and without a chest.
    refusing.refuse("chest0");
    click(*row(0)->gameObject().find("Buy"));
    EXPECT_EQ(GamePref::getDiamond(), 500);
    EXPECT_EQ(chest(0).getNumber(), 0);
    EXPECT_EQ(popup(), nullptr);

    chest(1).addNumber(1);
    // Now the coins are refused. The other chest has a count key of its own, which can still be
    // written, so an opening that lowered the count before paying would lose the chest for
    // nothing.
    refusing.refuse(GamePref::coinKey);
    ASSERT_TRUE(OpenChestPopupController::OpenChest(nullptr));
    step(20);
    click(*popup()->OpenButtonTransform);
    EXPECT_EQ(chest(1).getNumber(), 1) << "still owned";
    EXPECT_EQ(GamePref::getCoin(), 0);
    // The popup must not stay in an opened state after the failure: the button is still there, no
    // prize is shown, and the player can try again.
    EXPECT_TRUE(popup()->OpenButtonTransform->activeSelf()) << "it can be opened again";
    EXPECT_FALSE(popup()->rewardedTransforms[0]->activeSelf());
}

}  // namespace
}  // namespace shop_test
