// The try-out's end screens through the real "WeaponTrial" scene: the character tried, offered by the
// ways it is sold, bought (or played on when owned) straight into an endless match; short of the
// price it stays; closing leads to the shop's characters tab. And the weapon's end screen.
#include <string>

#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/offers/TrialCharacterGameCompleteController.hpp"
#include "game/meta/offers/TrialGameCompleteController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "tests/game/modes/EndlessMatchTest.hpp"

namespace {

using game::GamePref;
using game::ShopArmorList;
using game::TrialCharacterGameCompleteController;
using game::TrialSceneController;

// Plays a try-out through the real "WeaponTrial" scene and checks what its end screens sell and
// where they lead. The scene learns what is being tried from static fields of
// TrialSceneController, so endOf sets those, loads the scene and ends the game itself. press then
// clicks with scripted mouse input, so a button has to be visible to be used. Coins, diamonds and
// ownership live in the preference store, which a test replaces when it needs a clean balance. The
// static fields outlive both scene and store, which is why TearDown puts them back.
class TrialEndScreenTest : public endless_test::EndlessMatchTest {
protected:
    void TearDown() override {
        TrialSceneController::weaponID = 0;
        TrialSceneController::armorID = 0;
        game::StartSceneController::showShopArmor = false;
        game::StartSceneController::showShopWeapon = false;
        EndlessMatchTest::TearDown();
    }
    /// The try-out of `armor` played to its end: the end screen shown and started.
    TrialCharacterGameCompleteController& endOf(int armor, int weapon = 0) {
        // Both ids are written on every call, so a weapon left from an earlier call cannot slip
        // into a character's try-out. They have to be in place before the scene loads.
        TrialSceneController::armorID = armor;
        TrialSceneController::weaponID = weapon;
        EXPECT_TRUE(eng::Scenes::loadNow("WeaponTrial"));
        step(3);
        TrialSceneController::instance->gameOver(0);
        step(2);
        return *TrialSceneController::instance->characterGameOverMenu;
    }
    // A missing button counts as not shown, and so does one whose parent is hidden.
    static bool shown(const eng::Ref<eng::GameObject>& button) {
        return button && button->activeInHierarchy();
    }
    /// Clicks a button of the screen and lets a scene load that it asks for.
    void press(const eng::Ref<eng::GameObject>& button) {
        // A failed assertion leaves only this helper; the calling test runs on to its own
        // expectations.
        ASSERT_TRUE(shown(button));
        const auto corners = button->rectTransform()->worldCorners();
        // Opposite corners average to the middle. World positions have their origin at the centre
        // of the 1280x720 screen and input positions at its corner, so a button centred on (0, 0)
        // is clicked at (640, 360).
        const eng::Vec2 centre = (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
        play(eng::InputScript{}.mouseDown(0, centre).mouseUp(1, centre));
        step(4);
    }
    static std::string scene() { return eng::Scenes::activeSceneName(); }
};

TEST_F(TrialEndScreenTest, TheScreenOffersTheCharacterTheWaysItIsSold) {
    struct Case {
        int armor;
        bool coin, diamond, video;
        const char *price, *diamondPrice, *videos;
    };
    // A label is filled even when its button is hidden: character 1 is sold for coins only, so its
    // diamond price reads 0 and its video count 0/0. Character 2 is sold two ways at once, for
    // 9000 coins or 20 videos.
    for (Case c : {Case{1, true, false, false, "7500", "0", "(<color=#FFDD18>0</color>/0)"},
                   Case{3, false, true, false, "0", "500", "(<color=#FFDD18>0</color>/0)"},
                   Case{2, true, false, true, "9000", "0", "(<color=#FFDD18>0</color>/20)"}}) {
        SCOPED_TRACE(c.armor);
        auto& end = endOf(c.armor);
        EXPECT_TRUE(end.gameObject().activeSelf());
        EXPECT_EQ(shown(end.CoinPriceButton), c.coin);
        EXPECT_EQ(shown(end.DiamondPriceButton), c.diamond);
        EXPECT_EQ(shown(end.VideoAdsButton), c.video);
        EXPECT_EQ(end.price->text(), c.price);
        EXPECT_EQ(end.DiamondPrice->text(), c.diamondPrice);
        EXPECT_EQ(end.VideoAds->text(), c.videos);
    }
}

TEST_F(TrialEndScreenTest, BuyingGoesIntoAMatchWearingItOwnedPlaysOnShortStays) {
    struct Case {
        const char* what;
        int armor;
        bool diamonds;  // pay with diamonds, else coins
        int balance;
        bool owned;
        int left;  // the balance after the press
        bool intoTheMatch;
    };
    // The prices are 7500 coins and 500 diamonds. So 8000 leaves 500, exactly 500 diamonds leave
    // 0, and 7499 or 499 is one short and stays untouched. The owned cases hold less than the
    // price, so they would fail if ownership were not looked at first.
    const Case cases[] = {
        {"coins enough", 1, false, 8000, false, 500, true},
        {"coins short", 1, false, 7499, false, 7499, false},
        {"owned: no coins taken", 1, false, 100, true, 100, true},
        {"diamonds exactly", 3, true, 500, false, 0, true},
        {"diamonds short", 3, true, 499, false, 499, false},
        {"owned: no diamonds taken", 3, true, 20, true, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, before anything is bought or added; otherwise a character
        // bought in one case would be owned in the next and the balances would add up.
        eng::setStore(eng::PreferenceStore::inMemory());
        const auto& armor = ShopArmorList::armors()[static_cast<std::size_t>(c.armor)];
        if (c.owned) armor.pref().buy();
        // The casts give both arms of the conditional the type void, whatever the two functions
        // return.
        c.diamonds ? (void)GamePref::addDiamond(c.balance) : (void)GamePref::addCoin(c.balance);
        auto& end = endOf(c.armor);
        press(c.diamonds ? end.DiamondPriceButton : end.CoinPriceButton);
        EXPECT_EQ(c.diamonds ? GamePref::getDiamond() : GamePref::getCoin(), c.left);
        EXPECT_EQ(armor.isHasBought(), c.owned || c.intoTheMatch);
        EXPECT_EQ(scene(), c.intoTheMatch ? "PlayingScene" : "WeaponTrial");
        if (c.intoTheMatch && !c.owned) {
            EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.armor) << "bought and equipped";
        }
    }
}

TEST_F(TrialEndScreenTest, VideosCountUntilTheLastGrantsItAndGoesIntoTheMatch) {
    ads(eng::services::AdAnswer::Ready, 2);
    const auto& xcap = ShopArmorList::armors()[2];
    // Two short of the 20 needed: the count starts at 18, the first press makes it 19 and the
    // second reaches 20.
    xcap.pref().addAds(xcap.video - 2);
    auto& end = endOf(2);
    press(end.VideoAdsButton);
    step(4);
    EXPECT_EQ(end.VideoAds->text(), "(<color=#FFDD18>19</color>/20)");
    EXPECT_FALSE(xcap.isHasBought());
    EXPECT_EQ(scene(), "WeaponTrial");
    // The same screen can be pressed again because the first video did not leave the scene. After
    // this press the match has replaced it, so `end` is not touched any more.
    press(end.VideoAdsButton);
    step(4);
    EXPECT_TRUE(xcap.isHasBought());
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 2);
    EXPECT_EQ(scene(), "PlayingScene");
}

TEST_F(TrialEndScreenTest, ClosingLeadsToTheShopsCharactersTab) {
    auto& end = endOf(4);
    press(end.gameObject().find("Window/Close"));
    step(3);
    EXPECT_EQ(scene(), "StartScene");
    auto* shop = eng::findFirst<game::ShopCoinController>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->Panels[game::ShopCoinController::charactersTab]->activeSelf());
}

TEST_F(TrialEndScreenTest, TheWeaponsScreenSellsItMakesItActiveAndClosesToTheWeaponsTab) {
    const auto& spear = game::WeaponPref::weapons()[1];
    // The 200 on top is what must be left after the purchase, whatever the spear costs.
    GamePref::addCoin(spear.price + 200);
    endOf(0, 1);
    // The weapon's screen is still inactive here, so the search has to include inactive objects.
    auto* weaponEnd = eng::findFirst<game::TrialGameCompleteController>(true);
    ASSERT_TRUE(weaponEnd);
    EXPECT_FALSE(weaponEnd->gameObject().activeSelf())
        << "a character's try-out ends on the character's screen";
    // endOf finishes on the character's screen, so the weapon's screen is shown by hand, and its
    // buy and close are called directly instead of being clicked.
    weaponEnd->show();
    step(2);
    EXPECT_EQ(weaponEnd->price->text(), std::to_string(spear.price));
    weaponEnd->buy();
    step(2);
    EXPECT_EQ(GamePref::getCoin(), 200);
    EXPECT_TRUE(spear.isTakeOwn());
    EXPECT_TRUE(spear.isActive());
    EXPECT_EQ(scene(), "PlayingScene");

    // Short of coins it stays; closing opens the weapons tab.
    eng::setStore(eng::PreferenceStore::inMemory());
    endOf(0, 1);
    // The scene was loaded again, so the screen has to be looked up anew. `spear` belongs to the
    // catalogue and stays usable; its ownership is read from the new, empty store.
    weaponEnd = eng::findFirst<game::TrialGameCompleteController>(true);
    weaponEnd->show();
    step(2);
    weaponEnd->buy();
    step(2);
    EXPECT_FALSE(spear.isTakeOwn());
    EXPECT_EQ(scene(), "WeaponTrial");
    weaponEnd->close();
    step(3);
    EXPECT_EQ(scene(), "StartScene");
    auto* shop = eng::findFirst<game::ShopCoinController>();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->Panels[game::ShopCoinController::weaponsTab]->activeSelf());
}

}  // namespace
