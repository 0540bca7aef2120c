// The character catalogue: ownership for a year, purchases by each price kind, the selection and its
// fallbacks, the try-out slot.
#include "game/meta/catalogue/ShopArmorList.hpp"

#include <limits>
#include <string>

#include "game/foundation/save/GamePref.hpp"
#include "game/meta/CatalogueTest.hpp"

namespace {

using game::GamePref;
using game::ShopArmorList;
using Purchase = ShopArmorList::Purchase;
using testing_support::CatalogueTest;

// Drives the character catalogue through its whole life: bought, worn, expired, bought again and
// tried out. A purchase stores its moment under the character's own key, and ownership is worked
// out from that moment and the clock at each question, so the tests move the clock instead of
// waiting. The selection is a separate stored index, which may name a character that is no longer
// owned. The fixture stops the clock and empties the store and the try-out slot before each test;
// loops over cases clear the store themselves where leftovers would matter.
const ShopArmorList::Armor& armor(int index) {
    return ShopArmorList::armors()[index];
}

class ShopArmorListTest : public CatalogueTest {};

TEST_F(ShopArmorListTest, AFreshInstallOwnsAndWearsOnlyTheFirstCharacter) {
    ASSERT_EQ(ShopArmorList::armors().size(), 11u);
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 0);
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), 0);
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), -1);
    EXPECT_TRUE(armor(0).isHasBought());
    for (int i = 1; i < 11; ++i) {
        EXPECT_FALSE(armor(i).isHasBought()) << i;
        // A character never bought reports this negative time, which equals -1 millisecond in
        // seconds, so 0 is not the mark for "none".
        EXPECT_FLOAT_EQ(armor(i).pref().getBuyTime(), -0.001f) << i;
        EXPECT_EQ(armor(i).pref().getAds(), 0) << i;
    }
}

TEST_F(ShopArmorListTest, TheBuiltInTableReadsItsTextsAndTemplateNames) {
    eng::log::Capture log;
    const auto table = ShopArmorList::getArmorsInformation();
    EXPECT_FALSE(log.hasError()) << "every name and skill text is in the language table";
    EXPECT_EQ(table[8].name, "Web Hero");
    EXPECT_EQ(table[10].name, "Brute");
    EXPECT_EQ(table[1].SkillDescription, "Throws a gift at the enemy.");
    EXPECT_EQ(table[8].getTemplateResourcesName(), "Stickman_spiderman");
    EXPECT_EQ(table[8].pref().key(), "spidermanpref");
}

TEST_F(ShopArmorListTest, OwnershipLastsAYearFromThePurchase) {
    struct Case {
        const char* what;
        std::int64_t sincePurchaseMs;
        bool owned;
    };
    // A year is 365 days, 31,536,000,000 ms, and its end is exclusive: one second less is still
    // owned, exactly that much is not. A negative age puts the purchase after the present moment,
    // and even 1 ms of that is enough to lose ownership.
    for (Case c : {Case{"just bought", 0, true},
                   {"a second short of a year", kYearMs - 1000, true},
                   {"exactly a year", kYearMs, false},
                   {"a second over a year", kYearMs + 1000, false},
                   {"bought in the future (clock set back)", -1, false},
                   {"bought a year in the future", -kYearMs, false}}) {
        // Buys the same character again in each pass; the new moment replaces the stored one, so
        // the store needs no clearing.
        boughtAgo(4, c.sincePurchaseMs);
        EXPECT_EQ(armor(4).isHasBought(), c.owned) << c.what;
        EXPECT_TRUE(armor(0).isHasBought()) << c.what;
    }
}

TEST_F(ShopArmorListTest, UsedTimeIsHugeForAPurchaseInTheFuture) {
    boughtAgo(2, -5000);
    // About 2^63, far more than the 31,536,000 seconds of a year, so a purchase in the future
    // looks long expired rather than brand new. The result is in seconds: 5000 ms below give 5.
    EXPECT_FLOAT_EQ(armor(2).pref().getUsedTime(), 9.223372e18f);
    boughtAgo(2, 5000);
    EXPECT_FLOAT_EQ(armor(2).pref().getUsedTime(), 5.0f);
}

TEST_F(ShopArmorListTest, AStoredMomentThatIsNoNumberOrOutOfRangeIsNeverBought) {
    const std::string key = armor(6).pref().key();
    // The twenty nines do not fit 64 bits. The two limits do fit, but subtracting the lowest from
    // the current moment would overflow, so a value that parses still needs a range check.
    for (const std::string& stored :
         {std::string("12a"), std::string(""), std::string("99999999999999999999"),
          std::to_string(std::numeric_limits<std::int64_t>::min()),
          std::to_string(std::numeric_limits<std::int64_t>::max())}) {
        store().setString(key, stored);
        EXPECT_FALSE(armor(6).isHasBought()) << stored;
    }
    // Reading only the leading digits would give 12 ms, a real moment; the whole text has to be a
    // number or it counts as never bought.
    store().setString(key, "12a");
    EXPECT_FLOAT_EQ(armor(6).pref().getBuyTime(), -0.001f);
}

TEST_F(ShopArmorListTest, APurchaseStoresNowInLocalMillisecondsSinceYearOne) {
    armor(1).pref().buy();
    // Exact equality holds because the fixture's clock stands still between the purchase and this
    // line.
    EXPECT_EQ(store().getString("santapref"), std::to_string(eng::LocalClock::localMsSinceYear1()));
    // Near 6.4e10 seconds neighbouring floats lie 4096 apart, so this value is too coarse to
    // measure an age; that has to come from the whole milliseconds.
    EXPECT_FLOAT_EQ(armor(1).pref().getBuyTime(), eng::LocalClock::localMsSinceYear1() / 1000.0f);
}

TEST_F(ShopArmorListTest, CountersOfVideosAndTryOutsAreKeptPerCharacter) {
    armor(5).pref().addAds(3);
    armor(5).pref().setTrialTimes(2);
    EXPECT_EQ(store().getInt("cowboypref_ads"), 3);
    EXPECT_EQ(store().getInt("cowboypref_trial"), 2);
    EXPECT_EQ(armor(6).pref().getAds(), 0);
    // 3 + max is held at max. The next call adds the lowest int to that, which makes -1, and is
    // held at 0.
    armor(5).pref().addAds(std::numeric_limits<int>::max());
    EXPECT_EQ(armor(5).pref().getAds(), std::numeric_limits<int>::max());
    armor(5).pref().addAds(std::numeric_limits<int>::min());
    EXPECT_EQ(armor(5).pref().getAds(), 0);
}

enum class Pay { Coin, Diamond };

TEST_F(ShopArmorListTest, BuyingForCoinsOrDiamondsPaysOnceAndOnlyAPositivePrice) {
    struct Case {
        const char* what;
        int index;
        Pay pay;
        std::int64_t balance;
        bool ownedBefore;
        Purchase result;
        std::int64_t balanceAfter;
    };
    for (Case c : {
             // The cases sit on both sides of each price: 7500 coins for character 1, 500 diamonds
             // for 3 and 1200 for 7.
             Case{"coins, exactly enough", 1, Pay::Coin, 7500, false, Purchase::Bought, 0},
             {"coins, one short", 1, Pay::Coin, 7499, false, Purchase::TooFew, 7499},
             {"coins, sold for diamonds only", 3, Pay::Coin, 100000, false, Purchase::NotForSale, 100000},
             {"coins, owned already", 1, Pay::Coin, 100000, true, Purchase::AlreadyOwned, 100000},
             {"coins, the first character", 0, Pay::Coin, 100000, true, Purchase::AlreadyOwned, 100000},
             {"diamonds, exactly enough", 3, Pay::Diamond, 500, false, Purchase::Bought, 0},
             {"diamonds, one short", 7, Pay::Diamond, 1199, false, Purchase::TooFew, 1199},
             {"diamonds, sold for coins only", 1, Pay::Diamond, 100000, false, Purchase::NotForSale, 100000},
             {"diamonds, owned already", 3, Pay::Diamond, 100000, true, Purchase::AlreadyOwned, 100000},
         }) {
        // Clears balance, ownership and selection together; otherwise a character bought in one
        // case would be owned already in the next.
        store().deleteAll();
        // The first character is left out because it is owned without a purchase.
        if (c.ownedBefore && c.index > 0) armor(c.index).pref().buy();
        const bool coins = c.pay == Pay::Coin;
        coins ? GamePref::addCoin(c.balance) : GamePref::addDiamond(static_cast<int>(c.balance));

        const Purchase result = coins ? armor(c.index).buyWithCoin() : armor(c.index).buyWithDiamond();

        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(coins ? GamePref::getCoin() : GamePref::getDiamond(), c.balanceAfter) << c.what;
        EXPECT_EQ(armor(c.index).isHasBought(), c.ownedBefore || c.result == Purchase::Bought) << c.what;
        // A successful purchase also selects the character. One marked as owned through
        // pref().buy() is not selected, so the cases owned beforehand still wear the first.
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.result == Purchase::Bought ? c.index : 0)
            << c.what;
    }
}

TEST_F(ShopArmorListTest, VideosCountUpToTheGoalThenGrantAndSelect) {
    // The goal is 20 videos: 19 are merely counted, and the twentieth grants the character.
    for (int watched = 1; watched < 20; ++watched)
        ASSERT_EQ(armor(2).addVideo(), Purchase::Counted) << watched;
    EXPECT_FALSE(armor(2).isHasBought());
    EXPECT_EQ(armor(2).pref().getAds(), 19);
    EXPECT_EQ(armor(2).addVideo(), Purchase::Bought);
    EXPECT_TRUE(armor(2).isHasBought());
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 2);

    // A year later the count is still at its goal: the next video grants the character again.
    setClock(kNow + kYearMs);
    EXPECT_FALSE(armor(2).isHasBought());
    EXPECT_EQ(armor(2).addVideo(), Purchase::Bought);
    EXPECT_TRUE(armor(2).isHasBought());
    // 20 for the first grant and 1 for the second: granting does not reset the count, which is why
    // one video was enough this time.
    EXPECT_EQ(armor(2).pref().getAds(), 21);
}

TEST_F(ShopArmorListTest, ACharacterWithoutAVideoOfferCountsNoVideo) {
    // The offer is checked before counting, so a refused video leaves no trace in the counter.
    EXPECT_EQ(armor(1).addVideo(), Purchase::NotForSale);
    EXPECT_EQ(armor(1).pref().getAds(), 0);
    EXPECT_FALSE(armor(1).isHasBought());
}

TEST_F(ShopArmorListTest, AnExpiredCharacterCanBeBoughtAgain) {
    boughtAgo(1, kYearMs);
    GamePref::addCoin(7500);
    EXPECT_EQ(armor(1).buyWithCoin(), Purchase::Bought);
    EXPECT_EQ(GamePref::getCoin(), 0);
    // The new moment replaces the expired one, so a full year starts again.
    EXPECT_FLOAT_EQ(armor(1).pref().getUsedTime(), 0.0f);
}

TEST_F(ShopArmorListTest, ASelectionOutsideTheCatalogueWearsTheFirstCharacter) {
    // Valid indices run from 0 to 10, so -1 and 11 are the nearest misses.
    for (int stored : {-1, 0, 11, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        store().setInt("currentArmor", stored);
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 0) << stored;
        EXPECT_EQ(ShopArmorList::GetNextUseArmor(), 0) << stored;
        EXPECT_EQ(store().getInt("currentArmor"), stored) << "the fallback is not stored";
    }
}

TEST_F(ShopArmorListTest, AnExpiredSelectionWearsTheDearestOwnedCharacterWithoutStoringIt) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        int expected;
    };
    for (const Case& c : {Case{"dearest by coin price", {4, 6}, 6},
                          Case{"diamond-only characters rank with the first, the later wins", {3, 7}, 7},
                          Case{"nothing but the first", {}, 0}}) {
        store().deleteAll();
        // A year and a day old, so character 5 is selected but no longer owned.
        boughtAgo(5, kYearMs + kDayMs);
        ShopArmorList::setCurrentArmor(5);
        for (int index : c.owned) armor(index).pref().buy();
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.expected) << c.what;
        // Keeping the 5 means the player's choice is worn again once that character is renewed.
        EXPECT_EQ(store().getInt("currentArmor"), 5) << c.what;
    }
}

TEST_F(ShopArmorListTest, AnOwnedSelectionIsWorn) {
    armor(4).pref().buy();
    // A second owned character makes sure the stored choice is followed and not the search for a
    // fallback.
    armor(9).pref().buy();
    ShopArmorList::setCurrentArmor(4);
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 4);
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), 4);
}

TEST_F(ShopArmorListTest, ATryOutLastsForTheNextMatchSceneOnly) {
    ShopArmorList::setCurrentArmor(1);
    ShopArmorList::setWeaponTrial(5);
    EXPECT_TRUE(ShopArmorList::inTrial);
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), 5) << "no ownership test";

    // The first call only lowers inTrial and keeps the slot, so the match can still read who is
    // being tried out. The second finds inTrial already down and empties the slot.
    ShopArmorList::UpdateWeaponTrial();  // the match scene wakes
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), 5);
    EXPECT_FALSE(ShopArmorList::inTrial);
    // Character 1 was never bought here, so GetNextUseArmor follows a valid stored index without
    // asking for ownership, unlike getCurrentArmor, which would fall back.
    EXPECT_EQ(ShopArmorList::GetNextUseArmor(), 1);

    ShopArmorList::UpdateWeaponTrial();  // the next one
    EXPECT_EQ(ShopArmorList::getWeaponTrial(), -1);

    ShopArmorList::setWeaponTrial(-1);
    EXPECT_FALSE(ShopArmorList::inTrial);
}

}  // namespace
