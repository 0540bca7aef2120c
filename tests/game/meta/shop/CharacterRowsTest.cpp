// The characters tab through the real shop window: what each row shows and where its buttons sit,
// buying for coins, diamonds or videos (paid once, a year from the purchase, equipped), equipping,
// the try-out for a video, video answers after the row went, and the animated preview.
#include <string>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/meta/shop/ShopArmorItemController.hpp"
#include "game/meta/shop/ShopCharacterAnimationImageController.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::GamePref;
using game::ShopArmorItemController;
using game::ShopArmorList;

// 24 * 60 * 60 * 1000. It is 64 bits wide because a year of it, 365 * 86,400,000 = 31,536,000,000,
// does not fit into 32.
constexpr std::int64_t kDayMs = 86'400'000;

class CharacterRowsTest : public ShopTest {
protected:
    // Goes by each row's own position and not by the order in which the search returns them. A
    // missing row is recorded as a failure and the first row is returned, just to have something
    // to refer to; at least one row must therefore exist, so the characters tab has to be open.
    static ShopArmorItemController& row(int index) {
        auto rows = eng::findAll<ShopArmorItemController>(true);
        for (ShopArmorItemController* r : rows)
            if (r->position() == index) return *r;
        ADD_FAILURE() << "no row " << index;
        return *rows.front();
    }
    // A missing reference counts as not shown. activeSelf looks at the object's own switch, so a
    // button counts as shown even while a parent is hidden.
    static bool shown(const eng::Ref<eng::RectTransform>& b) { return b && b->gameObject().activeSelf(); }
    static bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
    /// The row's buttons as seen: which are shown, and which slot the price and video buttons take.
    static std::string buttons(const ShopArmorItemController& r) {
        std::string out;
        // The slot follows from the sign of the button's x: below 0 is the left one, anything else
        // the right one.
        auto slot = [](const eng::Ref<eng::RectTransform>& b) {
            return b->anchoredPosition().x < 0 ? "L" : "R";
        };
        if (shown(r.buyButton)) out += std::string("coins:") + slot(r.buyButton) + " ";
        if (shown(r.buyDiamondButton)) out += std::string("diamonds:") + slot(r.buyDiamondButton) + " ";
        if (shown(r.buyAdsButton)) out += std::string("videos:") + slot(r.buyAdsButton) + " ";
        if (shown(r.trialButton)) out += "try ";
        if (shown(r.equipButton)) out += "equip ";
        if (shown(r.usingButton)) out += "using ";
        // Each part ends with a blank, and the last blank is dropped here. A coin price on the
        // right, a video button on the left and the try-out give "coins:R videos:L try"; a row
        // without buttons gives an empty string.
        if (!out.empty()) out.pop_back();
        return out;
    }
    /// Scrolls the row to the middle of the list, so that a click can reach it.
    void bringIntoView(ShopArmorItemController& r) {
        r.setAtView();
        // Gives the scrolled list two frames to settle before the test clicks at the button's
        // place on screen.
        step(2);
    }
    void openCharacters() {
        startScreen();
        showShop(game::ShopCoinController::charactersTab);
    }
    // The raw purchase moment as saved under the character's key, in milliseconds of local time
    // since year 1, written out as text.
    static std::string moment(int index) {
        return eng::store().getString(ShopArmorList::armors()[static_cast<std::size_t>(index)].pref().key());
    }
};

TEST_F(CharacterRowsTest, EachRowShowsItsCharacterAndItsButtonsOnTheirSlots) {
    ShopArmorList::armors()[6].grant();
    // Granting also equips, so character 6 would be the one in use. Going back to 0 leaves 6 owned
    // but not worn, which is the "equip" case below.
    ShopArmorList::setCurrentArmor(0);
    openCharacters();
    ASSERT_EQ(eng::findAll<ShopArmorItemController>().size(), ShopArmorList::armors().size());
    struct Case {
        int index;
        const char* buttons;
    };
    // The price button takes the right slot, for coins or diamonds, and the video button joins it
    // on the left where videos are a way to buy. An owned character loses its price, video and
    // try-out buttons and shows just "equip", or "using" while worn.
    for (Case c : {Case{0, "using"}, Case{1, "coins:R try"}, Case{2, "coins:R videos:L try"},
                   Case{3, "diamonds:R try"}, Case{5, "coins:R videos:L try"}, Case{6, "equip"},
                   Case{7, "diamonds:R try"}, Case{8, "coins:R videos:L try"}}) {
        SCOPED_TRACE(c.index);
        const auto& armor = ShopArmorList::armors()[static_cast<std::size_t>(c.index)];
        ShopArmorItemController& r = row(c.index);
        EXPECT_EQ(buttons(r), c.buttons);
        EXPECT_EQ(r.title->text(), armor.name);
        EXPECT_EQ(r.price->text(), std::to_string(armor.price));
        EXPECT_EQ(r.DiamondPrice->text(), std::to_string(armor.DiamondPrice));
        EXPECT_EQ(r.Skill->text(), armor.SkillDescription);
        // The boost is shown on top of the normal 100 percent, without decimals: a boost of 25
        // would read "125".
        EXPECT_EQ(r.healthPercentage->text(), std::to_string(100 + static_cast<int>(armor.boostHealth)));
        EXPECT_EQ(r.videoAdsCount->text(), "(<color=#FFDD18>0</color>/" + std::to_string(armor.video) + ")");
        EXPECT_TRUE(r.infoGroup->activeSelf());
        // Has to be an ASSERT, because the next line reads the sprite's name.
        ASSERT_TRUE(r.image->sprite());
        EXPECT_EQ(r.image->sprite()->name(), armor.resourcesImage);
        EXPECT_FALSE(r.countdown->gameObject().activeSelf());
    }
}

TEST_F(CharacterRowsTest, BuyingPaysOnceAndEquipsForAYear) {
    struct Case {
        const char* name;
        int index;
        bool diamonds;  // the diamond button, else the coin button
        int coins, gems;
        bool bought;
        std::int64_t coinsAfter;
        int gemsAfter;
    };
    // Character 1 is tried at exactly its price of 7500 and one coin below it. The crossed cases
    // hold plenty of the wrong currency: 9000 coins must not buy a diamond-only character, nor
    // 9000 diamonds a coin-only one. Each refused case must leave both balances as they were.
    for (Case c : {Case{"coins, exact", 1, false, 7500, 0, true, 0, 0},
                   Case{"coins, short", 1, false, 7499, 0, false, 7499, 0},
                   Case{"diamonds, exact", 3, true, 0, 500, true, 0, 0},
                   Case{"diamonds, short", 7, true, 0, 1199, false, 0, 1199},
                   Case{"coins for a diamond-only character", 3, false, 9000, 0, false, 9000, 0},
                   Case{"diamonds for a coin-only character", 1, true, 0, 9000, false, 0, 9000},
                   Case{"already owned", 4, false, 30000, 0, false, 30000, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty save of its own; otherwise the first purchase of character 1
        // would make the later cases start with it owned.
        eng::setStore(eng::PreferenceStore::inMemory());
        GamePref::addCoin(c.coins);
        GamePref::addDiamond(c.gems);
        const bool ownedBefore = std::string(c.name) == "already owned";
        // buy() on the saved entry marks the character as owned without equipping it, unlike
        // grant(). That is why the current character is still expected to be 0 in this case.
        if (ownedBefore) ShopArmorList::armors()[4].pref().buy();
        openCharacters();
        auto& window = *shop();
        auto* gemCounter = eng::findFirst<game::DiamondController>();
        // Taken before the tap, because the shake moves this very position.
        const eng::Vec3 base = gemCounter->transform().localPosition();
        ShopArmorItemController& r = row(c.index);
        // Calls the handlers directly, since the crossed cases ask for a purchase whose button the
        // row does not show.
        if (c.diamonds)
            r.BuyDiamond();
        else
            r.buy();
        step(3);
        const auto& armor = ShopArmorList::armors()[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter);
        EXPECT_EQ(GamePref::getDiamond(), c.gemsAfter);
        EXPECT_EQ(armor.isHasBought(), c.bought || ownedBefore);
        EXPECT_EQ(ShopArmorList::getCurrentArmor().index, c.bought ? c.index : 0);
        EXPECT_EQ(window.changedWeapon, c.bought);
        if (c.bought) {
            // Works three frames after the purchase because the test's clock stands still.
            EXPECT_EQ(moment(c.index), std::to_string(eng::LocalClock::localMsSinceYear1()));
            EXPECT_EQ(buttons(r), "using");
            EXPECT_EQ(buttons(row(0)), "equip") << "the mark moved";
        }
        // Looks at the counter while a shake would still be running, three frames after the tap.
        // Being short of coins, or asking for diamonds on a coin-only character, must leave it in
        // place.
        const bool shaking = gemCounter->transform().localPosition() != base;
        EXPECT_EQ(shaking, std::string(c.name) == "diamonds, short") << "only short of diamonds shakes";
        // Takes this case's window and rows away, so that the next case cannot find them by
        // mistake.
        eng::Scenes::loadNow("StartScene");
    }
}

TEST_F(CharacterRowsTest, TwoTapsInOneFramePayOnce) {
    GamePref::addCoin(20000);
    openCharacters();
    row(1).buy();
    row(1).buy();
    // 20000 - 7500 = 12500: the second call finds the character already owned and takes nothing.
    EXPECT_EQ(GamePref::getCoin(), 12500);
    tapTwiceInOneFrame(row(2).buyButton->gameObject());
    // The same through the real button, both taps landing before a frame passes: 12500 - 9000 =
    // 3500.
    EXPECT_EQ(GamePref::getCoin(), 3500);
    EXPECT_TRUE(ShopArmorList::armors()[2].isHasBought());
}

// Character 2 needs 20 videos: each one watched to the end counts, the 20th grants and equips it; a
// video not watched counts nothing.
TEST_F(CharacterRowsTest, VideosCountToTheGoalAndTheLastOneGrants) {
    auto& ads = ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    openCharacters();
    ShopArmorItemController& r = row(2);
    // Stops one short of the goal of 20. The steps in each round let the video's answer arrive
    // before the next one is asked for.
    for (int i = 1; i <= 19; ++i) {
        r.BuyVideoAds();
        step(3);
    }
    EXPECT_EQ(r.videoAdsCount->text(), "(<color=#FFDD18>19</color>/20)");
    EXPECT_FALSE(ShopArmorList::armors()[2].isHasBought());
    EXPECT_EQ(buttons(r), "coins:R videos:L try");
    ShopTest::ads(eng::services::AdAnswer::Skipped, 1);
    r.BuyVideoAds();
    step(3);
    // The skipped video leaves the count at 19, so the next one watched is the 20th and must be
    // the one that grants.
    EXPECT_EQ(ShopArmorList::armors()[2].pref().getAds(), 19);
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    r.BuyVideoAds();
    step(3);
    EXPECT_TRUE(ShopArmorList::armors()[2].isHasBought());
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 2);
    EXPECT_EQ(buttons(r), "using");
    EXPECT_TRUE(shop()->changedWeapon);
    EXPECT_EQ(ShopArmorList::armors()[2].pref().getAds(), 20) << "the count is never reset";
    (void)ads;
}

// A year after any purchase the character is for sale again, its videos still counted; buying it
// again starts a new year from that moment.
TEST_F(CharacterRowsTest, AYearOnTheCharacterIsForSaleAgainAndABuyRestartsTheYear) {
    GamePref::addCoin(20000);
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    ShopArmorList::armors()[2].pref().addAds(20);
    // Both characters are bought at the same moment, kNow, and character 1 is the one worn because
    // it was granted last. The videos are added beforehand to show that their count outlives the
    // year.
    ShopArmorList::armors()[2].grant();
    ShopArmorList::armors()[1].grant();
    // One minute past the 365 days, so both purchases have just run out.
    eng::LocalClock::setOverride(kNow + 365 * kDayMs + 60'000);
    openCharacters();
    EXPECT_EQ(buttons(row(1)), "coins:R try");
    EXPECT_EQ(buttons(row(2)), "coins:R videos:L try");
    EXPECT_EQ(row(2).videoAdsCount->text(), "(<color=#FFDD18>20</color>/20)");
    // Character 1 was worn when its year ended. The current character falls back to 0 without the
    // player choosing it.
    EXPECT_EQ(buttons(row(0)), "using") << "the first character dresses the player meanwhile";

    row(1).buy();
    step();
    EXPECT_EQ(GamePref::getCoin(), 12500);
    EXPECT_EQ(moment(1), std::to_string(eng::LocalClock::localMsSinceYear1()));
    // The count already stands at 20 and goes past the goal with this video. Reaching the goal
    // therefore has to mean 20 or more; a test for exactly 20 would never grant again.
    row(2).BuyVideoAds();
    step(3);
    EXPECT_TRUE(ShopArmorList::armors()[2].isHasBought()) << "one more video grants it again at once";
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 2);
    // The second purchase was made at 365 days and one minute. Here it is one minute short of 364
    // days old, still within its year; two days later it is past 365 and has run out. Counted from
    // the first purchase, both moments would be too late.
    eng::LocalClock::setOverride(kNow + (365 + 364) * kDayMs);
    EXPECT_TRUE(ShopArmorList::armors()[1].isHasBought()) << "a new year from the second purchase";
    eng::LocalClock::setOverride(kNow + (365 + 366) * kDayMs);
    EXPECT_FALSE(ShopArmorList::armors()[1].isHasBought());
}

TEST_F(CharacterRowsTest, EquipMovesTheMarkAndMarksTheWindow) {
    // Granted before 6, so 6 ends up worn and 4 is merely owned.
    ShopArmorList::armors()[4].grant();
    ShopArmorList::armors()[6].grant();
    openCharacters();
    EXPECT_EQ(buttons(row(6)), "using");
    EXPECT_EQ(buttons(row(4)), "equip");
    bringIntoView(row(4));
    click(*row(4).equipButton);
    EXPECT_EQ(ShopArmorList::getCurrentArmor().index, 4);
    EXPECT_EQ(buttons(row(4)), "using");
    EXPECT_EQ(buttons(row(6)), "equip");
    EXPECT_TRUE(shop()->changedWeapon);
}

TEST_F(CharacterRowsTest, TheTryOutPlaysOneVideoThenOpensTheTryOutOfThatCharacter) {
    for (auto answer : {eng::services::AdAnswer::Skipped, eng::services::AdAnswer::Ready}) {
        auto& ads = ShopTest::ads(answer, 2);
        // Static, so it would carry over between passes. Resetting it to 0 makes a 7 afterwards
        // proof that this pass set it, and lets the skipped video show that it did not.
        game::TrialSceneController::armorID = 0;
        openCharacters();
        bringIntoView(row(7));
        click(*row(7).trialButton);
        step(5);
        // One tap asks for exactly one video, whether or not it is watched.
        EXPECT_EQ(ads.calls().of("show").size(), 1u);
        const bool watched = answer == eng::services::AdAnswer::Ready;
        EXPECT_EQ(eng::Scenes::activeSceneName(), watched ? "WeaponTrial" : "StartScene");
        EXPECT_EQ(game::TrialSceneController::armorID, watched ? 7 : 0);
        // The try-out lends the character for a round; it must not count as owned.
        EXPECT_FALSE(ShopArmorList::armors()[7].isHasBought());
    }
}

TEST_F(CharacterRowsTest, AVideoAnsweringAfterTheRowWentCountsNothing) {
    ShopTest::ads(eng::services::AdAnswer::Ready, 30);
    openCharacters();
    // Two rows leave a video outstanding, one counting towards a purchase and one for the try-out.
    // The reload then removes both rows before either answer comes.
    row(5).BuyVideoAds();
    row(8).trailButtonClicked();
    eng::Scenes::loadNow("StartScene");
    step(40);
    EXPECT_EQ(ShopArmorList::armors()[5].pref().getAds(), 0);
    // Had the try-out's late answer still been followed, the scene would now be "WeaponTrial".
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
}

// The preview idles, and plays its skill once within the pause's range, in real time, while the game's
// time stands still; a preview far from the list's middle is not drawn.
TEST_F(CharacterRowsTest, ThePreviewPlaysItsSkillInRealTimeAndHidesFarFromTheMiddle) {
    openCharacters();
    // With the game's time stopped, a pause or an animation that ran on it would never move on, so
    // the loop below would find no skill.
    eng::Time::setTimeScale(0);
    auto* preview = row(1).gameObject().getInChildren<game::ShopCharacterAnimationImageController>();
    ASSERT_NE(preview, nullptr);
    eng::Skeleton& skeleton = *preview->skeletonView;
    EXPECT_EQ(skeleton.currentAnimation(), "iddle");
    int skillFrame = -1;
    // Watches for at most 8 seconds of 60 frames and stops at the first frame in which the skill
    // plays.
    for (int frame = 0; frame < 60 * 8 && skillFrame < 0; ++frame) {
        step();
        if (skeleton.currentAnimation() == "skill") skillFrame = frame;
    }
    ASSERT_GE(skillFrame, 0) << "no skill within 8 s";
    // The shortest pause is 2 seconds, 120 frames; two frames of slack make 118 the earliest one
    // accepted.
    EXPECT_GE(skillFrame, 2 * 60 - 2) << "not before the shortest pause";
    // Plays the skill to its end, its length turned into frames plus two spare ones, after which
    // the preview must idle again by itself.
    step(static_cast<int>(skeleton.duration("skill") * 60) + 2);
    EXPECT_EQ(skeleton.currentAnimation(), "iddle");

    auto* far = row(10).gameObject().getInChildren<game::ShopCharacterAnimationImageController>();
    // The list was never scrolled, so row 1 is still near the middle while row 10 is not.
    EXPECT_TRUE(preview->MainGrapic->activeSelf());
    EXPECT_FALSE(far->MainGrapic->activeSelf()) << "the last row lies far off to the right";
}

}  // namespace
}  // namespace shop_test
