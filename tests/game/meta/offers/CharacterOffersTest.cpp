// The start screen's character offers on the real start screen: the random character not owned over
// fixed keys and ties, the affordable offer's count over six asks, the free try-out granted once per
// run for a video, and the offer's purchases, once per popup and shown at once in the shop's rows.
#include <string>
#include <vector>

#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/BuyArmorNotificationPref.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"
#include "game/meta/offers/RandomNotOwnedArmor.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::BuyArmorNotificationController;
using game::BuyArmorNotificationPref;
using game::CharacterFreeTrialController;
using game::GamePref;
using game::RandomNotOwnedArmor;
using game::ShopArmorList;
using Armor = ShopArmorList::Armor;

// The position is cast without a range check, so a negative or too large number would read outside
// the catalogue. The tests treat this position and the character's `index` as the same number.
const Armor& armor(int i) {
    return ShopArmorList::armors()[static_cast<std::size_t>(i)];
}
// Marks characters as bought through their saved state, without going through an offer. Position 0
// is left out of the lists because it is not a candidate even when nothing has been bought.
void own(std::initializer_list<int> characters) {
    for (int i : characters) armor(i).pref().buy();
}

// The trial count and the trial character are static, so they outlive a test's scene. Both go back
// to their untouched values, 0 and -1, or a try-out granted in one test would make the offer
// unavailable in the next.
class CharacterOffersTest : public ShopTest {
protected:
    void TearDown() override {
        CharacterFreeTrialController::TrialCount = 0;
        ShopArmorList::setWeaponTrial(-1);
        ShopTest::TearDown();
    }
};

// Passing the keys in makes the choice repeatable. Key i belongs to candidate i: with 7, 7, 1 the
// second 7 equals the best so far and replaces it, so armor 4 wins over armor 1.
TEST(RandomNotOwnedArmorTest, TheHighestKeyWinsTheLaterOnATie) {
    const std::vector<const Armor*> three{&armor(1), &armor(4), &armor(9)};
    struct Case {
        std::vector<int> keys;
        const Armor* chosen;
    };
    for (const Case& c :
         {Case{{5, 999, 3}, &armor(4)}, Case{{7, 7, 1}, &armor(4)}, Case{{999, 999, 999}, &armor(9)},
          Case{{0, 0, 0}, &armor(9)}, Case{{500, 20, 499}, &armor(1)}}) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(RandomNotOwnedArmor::pick(three, c.keys), c.chosen);
    }
    // With no candidates there is no winner, and null is also what `draw` returns once every
    // character is owned.
    EXPECT_EQ(RandomNotOwnedArmor::pick({}, {}), nullptr);
}

TEST_F(CharacterOffersTest, TheCandidatesAreTheCharactersNotOwnedAndTheDrawOneOfThem) {
    own({2, 5, 7});
    std::vector<int> left;
    for (const Armor* a : RandomNotOwnedArmor::candidates()) left.push_back(a->index);
    EXPECT_EQ(left, (std::vector<int>{1, 3, 4, 6, 8, 9, 10})) << "the first is everyone's";
    // The draw is random, so the loop checks what must hold for whichever character comes up
    // rather than naming one.
    for (int i = 0; i < 20; ++i) {
        const Armor* drawn = RandomNotOwnedArmor::draw();
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(drawn->isHasBought());
    }
    own({1, 3, 4, 6, 8, 9, 10});
    EXPECT_EQ(RandomNotOwnedArmor::draw(), nullptr);
}

// Asks 1 to 4 return null and leave the count at 1 to 4. Ask 5 opens the popup and puts the count
// back to 0, so ask 6 leaves it at 1, which is 6 - 5.
TEST_F(CharacterOffersTest, TheAffordableOfferShowsFromTheFifthAskWithTheDearest) {
    startScreen();
    // This leaves 1, 2, 4, 5 and 6 unowned, so the expected choice is the dearest of those within
    // 100,000 coins.
    own({3, 7, 8, 9, 10});
    GamePref::addCoin(100000);
    for (int ask = 1; ask <= 6; ++ask) {
        SCOPED_TRACE(ask);
        BuyArmorNotificationController* offer = BuyArmorNotificationController::ShowEnoughCoinNotification();
        step(2);
        if (ask == 5) {
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->Armor, &armor(6)) << "the dearest the coins pay for: 80,000";
            EXPECT_EQ(BuyArmorNotificationPref::GetArmorNotificationCount(), 0);
            EXPECT_EQ(offer->TitleDescription->text(), "YOU CAN AFFORD Viking!");
            // The popup is closed and given frames to finish before the sixth ask, which is
            // expected to show nothing.
            offer->popup->hide();
            step(20);
        } else {
            EXPECT_EQ(offer, nullptr);
            EXPECT_EQ(BuyArmorNotificationPref::GetArmorNotificationCount(), ask < 5 ? ask : ask - 5);
        }
    }
    // Too few coins for any: the asks still count, nothing shows.
    eng::setStore(eng::PreferenceStore::inMemory());
    GamePref::addCoin(100);
    EXPECT_FALSE(BuyArmorNotificationController::IsEnoughCoinNotificationAvailable());
    for (int ask = 1; ask <= 6; ++ask)
        EXPECT_EQ(BuyArmorNotificationController::ShowEnoughCoinNotification(), nullptr);
    // The count runs past five here, so it is opening the offer that resets it, not reaching the
    // fifth ask.
    EXPECT_EQ(BuyArmorNotificationPref::GetArmorNotificationCount(), 6);
}

TEST_F(CharacterOffersTest, TheFreeTryOutIsGrantedForAWatchedVideoOncePerRun) {
    ads(eng::services::AdAnswer::Skipped, 1);
    startScreen();
    own({1, 2, 3});
    EXPECT_TRUE(CharacterFreeTrialController::isNotificationAvailable());
    // Ten characters can be offered and three are owned, which leaves 7.
    EXPECT_EQ(CharacterFreeTrialController::getNotificationCount(), 7);
    CharacterFreeTrialController* offer = CharacterFreeTrialController::ShowNotification();
    ASSERT_TRUE(offer);
    step(2);
    ASSERT_TRUE(offer->Armor);
    EXPECT_FALSE(offer->Armor->isHasBought());
    EXPECT_EQ(offer->Title->text(), "TRY " + offer->Armor->name + " FOR FREE!");
    // The popup shows a base health of 100 plus the character's boost, with any fraction cut off
    // by the cast.
    EXPECT_EQ(offer->HealthText->text(), std::to_string(static_cast<int>(100 + offer->Armor->boostHealth)));
    EXPECT_EQ(offer->SkillText->text(), offer->Armor->SkillDescription);
    // A skipped video grants nothing; the offer waits.
    click(*offer->gameObject().find("Window/Try"));
    step(3);
    EXPECT_EQ(CharacterFreeTrialController::TrialCount, 0);
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), -1);
    ads(eng::services::AdAnswer::Ready, 1);
    // The index is copied before the click, because the popup is destroyed after the grant and
    // `offer` must not be read from then on.
    const int offered = offer->Armor->index;
    // Unlike the raw pointer, this reference can still be asked whether the popup exists after it
    // has been destroyed.
    eng::Ref<CharacterFreeTrialController> kept(offer);
    click(*offer->gameObject().find("Window/Try"));
    step(3);
    EXPECT_EQ(CharacterFreeTrialController::TrialCount, 1);
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), offered) << "worn in the next match";
    step(20);
    EXPECT_FALSE(kept.alive()) << "closed, the popup goes";
    // Characters are still unowned at this point, so it is the granted try-out that makes the
    // offer unavailable and its count 0.
    EXPECT_FALSE(CharacterFreeTrialController::isNotificationAvailable());
    EXPECT_EQ(CharacterFreeTrialController::getNotificationCount(), 0);

    // With every character owned it still opens, on the last of the catalogue.
    own({4, 5, 6, 7, 8, 9, 10});
    // The popup opens although `isNotificationAvailable` has just answered false. The once-per-run
    // limit therefore lies in that check, and code that shows the offer has to ask it first.
    offer = CharacterFreeTrialController::ShowNotification();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Armor, &ShopArmorList::armors().back());
}

TEST_F(CharacterOffersTest, TheOfferSellsItsCharacterOnceAndNothingForAPriceOfZero) {
    startScreen();
    struct Case {
        int armor;
        bool coin, diamond, video;
        const char* title;
    };
    // Coins for every character: a diamond-only one is never called affordable.
    GamePref::addCoin(1000000);
    GamePref::addDiamond(5000);
    for (Case c :
         {Case{1, true, false, false, "YOU CAN AFFORD Santa!"}, Case{3, false, true, false, "GET Witch!"},
          Case{5, true, false, true, "YOU CAN AFFORD Cowboy!"}}) {
        SCOPED_TRACE(c.armor);
        // Owning all ten and then deleting one key leaves a single candidate, so the random draw
        // can only give this case's character.
        own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        eng::store().deleteKey(armor(c.armor).pref().key());
        BuyArmorNotificationController* offer = BuyArmorNotificationController::ShowNotification();
        ASSERT_TRUE(offer);
        ASSERT_EQ(offer->Armor, &armor(c.armor)) << "the one character left";
        step(2);
        EXPECT_EQ(offer->CoinButton->activeSelf(), c.coin);
        EXPECT_EQ(offer->DiamondButton->activeSelf(), c.diamond);
        EXPECT_EQ(offer->VideoAdsButton->activeSelf(), c.video);
        EXPECT_EQ(offer->TitleDescription->text(), c.title);
        // Balances are read afresh in each pass because earlier cases have already spent from
        // them; the checks below compare differences.
        const std::int64_t coins = GamePref::getCoin();
        const int diamonds = GamePref::getDiamond();
        // A price of 0 is not free.
        if (!c.coin) offer->BuyCoin();
        EXPECT_FALSE(armor(c.armor).isHasBought());
        // Only the currency used may change. For armor 3 the diamonds drop by its diamond price
        // and the coins stay as they were.
        c.coin ? offer->BuyCoin() : offer->BuyDiamond();
        EXPECT_TRUE(armor(c.armor).isHasBought());
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.armor) << "equipped";
        EXPECT_EQ(GamePref::getCoin(), coins - (c.coin ? armor(c.armor).price : 0));
        EXPECT_EQ(GamePref::getDiamond(), diamonds - (c.coin ? 0 : armor(c.armor).DiamondPrice));
        // One purchase per popup, even once the character's year has been taken back.
        eng::store().deleteKey(armor(c.armor).pref().key());
        offer->BuyCoin();
        offer->BuyDiamond();
        // With the key deleted, a second purchase would show up as owned again, so staying unowned
        // proves that both calls did nothing.
        EXPECT_FALSE(armor(c.armor).isHasBought());
        // The popup needs frames to close and be destroyed; only then can the search come back
        // empty, and the next case starts without it.
        step(20);
        EXPECT_EQ(eng::findFirst<BuyArmorNotificationController>(), nullptr) << "closed and gone";
    }
    own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(BuyArmorNotificationController::ShowNotification(), nullptr) << "nothing left to offer";
    EXPECT_FALSE(BuyArmorNotificationController::IsNotificationAvailable());
}

// The rows are collected before the purchase and read right after `BuyCoin` with no step between,
// so the purchase itself has to refresh the open shop.
TEST_F(CharacterOffersTest, ACharacterBoughtShowsWornInTheShopsCharacterRowsAtOnce) {
    startScreen();
    own({2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The coins match the price exactly, so having just enough must be accepted.
    GamePref::addCoin(armor(1).price);
    showShop(game::ShopCoinController::charactersTab);
    const auto rows = eng::findAll<game::ShopArmorItemController>(true);
    // One row per catalogue entry, in the same order, is what lets `rows[1]` stand for armor 1
    // below.
    ASSERT_EQ(rows.size(), ShopArmorList::armors().size());
    BuyArmorNotificationController* offer = BuyArmorNotificationController::ShowNotification();
    ASSERT_TRUE(offer);
    step(2);
    offer->BuyCoin();
    EXPECT_TRUE(rows[1]->usingButton->activeSelf()) << "bought and worn";
    EXPECT_FALSE(rows[0]->usingButton->activeSelf());
}

TEST_F(CharacterOffersTest, TheOffersVideosCountUntilTheLastGrantsTheCharacter) {
    ads(eng::services::AdAnswer::Ready, 1);
    startScreen();
    own({1, 3, 4, 5, 6, 7, 8, 9, 10});
    // Starts the character two videos short of its 20, so the label reads 18 and the grant is two
    // clicks away.
    armor(2).pref().addAds(armor(2).video - 2);
    BuyArmorNotificationController* offer = BuyArmorNotificationController::ShowNotification();
    ASSERT_TRUE(offer);
    step(2);
    EXPECT_EQ(offer->VideoAdsText->text(), "(<color=#FFDD18>18</color>/20)");
    // The first video only raises the count to 19. The same popup stays usable, and the second
    // click reaches 20, which grants the character and equips it.
    click(*offer->VideoAdsButton);
    step(3);
    EXPECT_EQ(offer->VideoAdsText->text(), "(<color=#FFDD18>19</color>/20)");
    EXPECT_FALSE(armor(2).isHasBought());
    click(*offer->VideoAdsButton);
    step(3);
    EXPECT_TRUE(armor(2).isHasBought());
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 2);
}

}  // namespace
}  // namespace shop_test
