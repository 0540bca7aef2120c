// The weapons tab through the real shop window: what each row shows, buying (paid once, made active,
// reported), the try for a video when short of coins, the row scrolled into view, and video answers
// that come after the window went.
#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/ui/YesNoPopup.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/shop/WeaponItemController.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::GamePref;
using game::WeaponItemController;
using game::WeaponPref;

// Buys and tries weapons through the rows of the weapons tab and compares the store, the look of
// the rows, the analytics events and the active scene with what each case expects. A test fills
// the store first, then loads the start screen and shows the tab, since the rows take their look
// from what is owned. A purchase goes from the row to the store and marks the window around it as
// changed. A try goes through a video answer and the static TrialWeapon into a new match. Rows are
// found anew by weapon number, because each scene load replaces them.
class WeaponRowsTest : public ShopTest {
protected:
    // TrialWeapon is static and outlives a test, so it is put back to -1 both before and after; a
    // leftover would make another test's match a trial.
    void SetUp() override {
        ShopTest::SetUp();
        WeaponPref::TrialWeapon = -1;
    }
    void TearDown() override {
        WeaponPref::TrialWeapon = -1;
        ShopTest::TearDown();
    }
    static WeaponItemController& row(int weapon) {
        // Hidden rows count too, so a row is found while another tab is open. If none matches, the
        // failure is recorded and the first row stands in so that a reference can be returned,
        // which needs at least one row in the scene.
        for (WeaponItemController* r : eng::findAll<WeaponItemController>(true))
            if (r->WeaponID == weapon) return *r;
        ADD_FAILURE() << "no row of weapon " << weapon;
        return *eng::findAll<WeaponItemController>(true).front();
    }
    static bool shown(const WeaponItemController& r, const char* path) {
        const eng::GameObject* o = r.gameObject().find(path);
        // False for a path that does not exist, and for an object that is on itself but under a
        // hidden parent.
        return o && o->activeInHierarchy();
    }
    /// The row's look: "locked", "active" or "owned".
    static std::string look(const WeaponItemController& r) {
        if (shown(r, "Locked") && !shown(r, "Enabled")) return "locked";
        const bool active = shown(r, "Enabled/ActiveMark") && shown(r, "Enabled/Using Button");
        const bool owned = shown(r, "Enabled/ActiveButton");
        // Exactly one of the two may show. Both at once, or neither, as on a row of a hidden page,
        // falls through to "mixed", which no test expects, so a half-updated row fails.
        if (!shown(r, "Locked") && active != owned) return active ? "active" : "owned";
        return "mixed";
    }
    static float centreX(const eng::RectTransform& rt) {
        const auto c = rt.worldCorners();
        return (c[0].x + c[2].x) / 2;
    }
    // Reached through the row of weapon 0, so it works while the weapons page is still hidden.
    static eng::ScrollRect& list() { return *row(0).gameObject().inAncestors<eng::ScrollRect>(); }
};

TEST_F(WeaponRowsTest, EachRowShowsItsWeaponAndTheLookOfWhatIsOwned) {
    // Bought but not made active, so that all three looks appear: weapon 0 is active on a fresh
    // store, 3 is owned and the others are locked.
    WeaponPref::weapons()[3].buy(true);
    startScreen();
    showShop(game::ShopCoinController::weaponsTab);
    ASSERT_EQ(eng::findAll<WeaponItemController>().size(), WeaponPref::weapons().size());
    for (const auto& weapon : WeaponPref::weapons()) {
        SCOPED_TRACE(weapon.resourceName);
        WeaponItemController& r = row(weapon.index);
        // Compares addresses: the row has to point at the catalogue's own entry, not at a copy of
        // it.
        EXPECT_EQ(r.property, &weapon);
        EXPECT_EQ(r.gameObject().find("Name/Text")->get<eng::Text>()->text(), weapon.name);
        EXPECT_EQ(r.gameObject().find("Locked/Buy/Cost/Text")->get<eng::Text>()->text(),
                  std::to_string(weapon.price));
        EXPECT_FLOAT_EQ(r.gameObject().find("Info/Damage/Value/Image")->get<eng::Image>()->fillAmount(),
                        weapon.damage);
        EXPECT_EQ(r.gameObject().find("Info/Power/Value/Text")->get<eng::Text>()->text(),
                  weapon.superDamageDescribe);
        EXPECT_EQ(look(r), weapon.index == 0 ? "active" : weapon.index == 3 ? "owned" : "locked");
    }
}

TEST_F(WeaponRowsTest, BuyingPaysOnceMakesItActiveAndReportsIt) {
    struct Case {
        const char* name;
        int coins;
        int weapon;
        bool ownedBefore;
        std::int64_t coinsAfter;
        bool active;
        int success, fail;
    };
    // Weapon 1 costs 500, so 500 coins leave 0 and 499 buy nothing; weapon 4 costs 12,000, so
    // 20,000 leave 8,000. A weapon already owned is made active without payment and without an
    // event.
    for (Case c :
         {Case{"exact", 500, 1, false, 0, true, 1, 0}, Case{"short", 499, 1, false, 499, false, 0, 1},
          Case{"more", 20000, 4, false, 8000, true, 1, 0},
          Case{"already owned", 800, 2, true, 800, true, 0, 0},
          Case{"the free first weapon", 0, 0, true, 0, true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        eng::setStore(eng::PreferenceStore::inMemory());
        // Starts the event counts again, otherwise the success of "exact" would still be counted
        // in "short", which uses the same weapon.
        eng::services::uninstall();
        GamePref::addCoin(c.coins);
        const auto& weapon = WeaponPref::weapons()[static_cast<std::size_t>(c.weapon)];
        if (c.ownedBefore) weapon.buy(true);
        // Weapon 5 is the active one beforehand, so a purchase has a mark to move away and a
        // failed one has a mark to leave in place.
        WeaponPref::weapons()[5].buy(true);
        WeaponPref::weapons()[5].setActive();
        startScreen();
        auto& window = showShop(game::ShopCoinController::weaponsTab);
        row(c.weapon).buyButtonClicked();
        step();
        EXPECT_EQ(GamePref::getCoin(), c.coinsAfter);
        // Owned if coins were spent or if it was owned before: "short" keeps its 499 and stays
        // locked.
        EXPECT_EQ(weapon.isTakeOwn(), c.coinsAfter != c.coins || c.ownedBefore);
        EXPECT_EQ(weapon.isActive(), c.active);
        EXPECT_EQ(window.changedWeapon, c.active);
        EXPECT_EQ(look(row(c.weapon)), c.active ? "active" : "locked");
        EXPECT_EQ(look(row(5)), c.active ? "owned" : "active")
            << "the mark moved from the weapon active before";
        EXPECT_EQ(analyticsCount("Success Weapon " + weapon.resourceName), c.success);
        EXPECT_EQ(analyticsCount("Fail Weapon " + weapon.resourceName), c.fail);
        EXPECT_EQ(eng::findFirst<game::YesNoPopup>() != nullptr, c.fail == 1) << "the try offer";
        eng::Scenes::loadNow("StartScene");
    }
}

// Two fingers on the buy button in one frame, and the handler run twice: the weapon is paid once.
TEST_F(WeaponRowsTest, TwoTapsInOneFramePayOnce) {
    GamePref::addCoin(5000);
    startScreen();
    showShop(game::ShopCoinController::weaponsTab);
    // Both fingers go down and up in the same frames, so no frame lies between the two taps in
    // which the row could hide its button. One payment leaves 5000 - 500 = 4500.
    tapTwiceInOneFrame(*row(1).gameObject().find("Locked/Buy"));
    EXPECT_EQ(GamePref::getCoin(), 4500);
    row(2).buyButtonClicked();
    // The second call finds the weapon owned and takes nothing: 4500 - 2000 = 2500, and one
    // success event.
    row(2).buyButtonClicked();
    EXPECT_EQ(GamePref::getCoin(), 2500);
    EXPECT_EQ(analyticsCount("Success Weapon Snowboy"), 1);
    EXPECT_TRUE(WeaponPref::weapons()[2].isActive());
}

// The change mark goes to the window the row sits in, the nearest one, and a row in no window buys
// all the same.
TEST_F(WeaponRowsTest, TheChangeGoesToTheRowsOwnWindowOnly) {
    GamePref::addCoin(1000);
    startScreen();
    auto& window = showShop(game::ShopCoinController::coinsTab);
    eng::GameObject& loose = make("Loose row", nullptr, true);
    // The row is inactive while it gets its number, so that it wakes up knowing which weapon it
    // stands for.
    loose.setActive(false);
    loose.add<WeaponItemController>().WeaponID = 1;
    loose.setActive(true);
    loose.get<WeaponItemController>()->buyButtonClicked();
    EXPECT_TRUE(WeaponPref::weapons()[1].isActive());
    // A window is open in the scene, but the row is not below it. Looking for the window in the
    // whole scene instead of among the row's parents would set this mark.
    EXPECT_FALSE(window.changedWeapon) << "a window the row is not in";
}

TEST_F(WeaponRowsTest, ARefusedPurchaseChangesNothingAndOffersNoTry) {
    testing_support::RefusingStore refusing;
    eng::setStore(refusing.take());
    GamePref::addCoin(800);
    startScreen();
    showShop(game::ShopCoinController::weaponsTab);
    // Refused after the coins are stored, so that the purchase is what meets it. The payment, the
    // ownership and the active mark must then all be dropped.
    refusing.refuse("WP.a");
    eng::log::Capture quiet;
    row(1).buyButtonClicked();
    step();
    EXPECT_EQ(GamePref::getCoin(), 800);
    EXPECT_FALSE(WeaponPref::weapons()[1].isTakeOwn()) << "owning it and making it active go together";
    EXPECT_EQ(look(row(1)), "locked");
    // A refused write is not a lack of coins: 800 would pay for the weapon, so neither the fail
    // event nor the question may follow.
    EXPECT_EQ(analyticsCount("Fail Weapon Spearman"), 0);
    EXPECT_EQ(eng::findFirst<game::YesNoPopup>(), nullptr);
}

// Short of coins: the question, and TRY with a video watched to the end starts one endless match on
// that weapon; NO, or a video not watched, stays on the shop. The try button does the same at once.
TEST_F(WeaponRowsTest, ShortOfCoinsAVideoTriesTheWeaponInOneEndlessMatch) {
    struct Case {
        const char* name;
        int answer;  // the question's button; -1: the row's own try button
        eng::services::AdAnswer video;
        int trial;
    };
    for (Case c : {Case{"try, watched", 1, eng::services::AdAnswer::Ready, 6},
                   Case{"try, skipped", 1, eng::services::AdAnswer::Skipped, -1},
                   Case{"no", 0, eng::services::AdAnswer::Ready, -1},
                   Case{"try button, watched", -1, eng::services::AdAnswer::Ready, 6},
                   Case{"try button, not ready", -1, eng::services::AdAnswer::NotReady, -1}}) {
        SCOPED_TRACE(c.name);
        WeaponPref::TrialWeapon = -1;
        ads(c.video, 2);
        startScreen();
        showShop(game::ShopCoinController::weaponsTab);
        if (c.answer >= 0) {
            row(6).buyButtonClicked();
            step();
            auto* question = eng::findFirst<game::YesNoPopup>();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->Title->text(), "NOT ENOUGH COIN");
            EXPECT_EQ(question->Content->text(), "WATCH A VIDEO\nTO TRY THIS WEAPON?");
            std::vector<std::string> buttons;
            for (auto* label : question->ButtonTemplate->gameObject().parent()->descendants<eng::Text>())
                buttons.push_back(label->text());
            EXPECT_EQ(buttons, (std::vector<std::string>{"NO", "TRY"}));
            // The first child is the template the buttons are made from, so the answers start at
            // index 1: NO (0) is child 1 and TRY (1) is child 2.
            click(*question->ButtonTemplate->gameObject()
                       .parent()
                       ->children()[static_cast<std::size_t>(c.answer) + 1]);
        } else {
            // The click goes to a place on the screen, so the row has to be scrolled into the
            // list's view first.
            row(6).setAtView();
            step(2);
            click(*row(6).gameObject().find("Locked/Try"));
        }
        // Enough frames for the video's answer after 2 and for the scene that it loads.
        step(5);
        EXPECT_EQ(eng::Scenes::activeSceneName(), c.trial >= 0 ? "PlayingScene" : "StartScene");
        if (c.trial >= 0) {
            ASSERT_TRUE(game::PlayingSceneController::i);
            EXPECT_EQ(game::PlayingSceneController::i->TrialWeapon, c.trial)
                << "the match took the weapon to try";
        }
        // Holds in every case: the match has taken the number over and cleared it, so that the
        // next match is a normal one.
        EXPECT_EQ(WeaponPref::TrialWeapon, -1);
        EXPECT_FALSE(WeaponPref::weapons()[6].isTakeOwn());
    }
}

TEST_F(WeaponRowsTest, AVideoAnsweringAfterTheShopWentStartsNothing) {
    ads(eng::services::AdAnswer::Ready, 30);
    startScreen();
    showShop(game::ShopCoinController::weaponsTab);
    row(3).trialButtonClicked();
    // The scene is replaced while the video still runs. The 40 frames below outlast its 30, so the
    // answer does arrive, but for a row that is gone.
    eng::Scenes::loadNow("StartScene");
    step(40);
    EXPECT_EQ(WeaponPref::TrialWeapon, -1);
    EXPECT_EQ(eng::Scenes::activeSceneName(), "StartScene");
}

// Opening the tab scrolls the active weapon's row, or the window's preferred one, to the middle of the
// list as far as the list reaches, and stops the list gliding.
TEST_F(WeaponRowsTest, TheActiveOrPreferredRowScrollsIntoView) {
    struct Case {
        const char* name;
        int active, preferred;
        int centred;  // the row in the middle; -1: the first row, the list at its left end
    };
    // -2 stands for the other end of the list. The first and the last row cannot reach the middle,
    // as the content would have to leave the view's edge.
    for (Case c : {Case{"active", 4, -1, 4}, Case{"preferred over active", 6, 3, 3},
                   Case{"near the start", 0, -1, -1}, Case{"the last", 7, -1, -2}}) {
        SCOPED_TRACE(c.name);
        eng::setStore(eng::PreferenceStore::inMemory());
        WeaponPref::weapons()[static_cast<std::size_t>(c.active)].buy(true);
        WeaponPref::weapons()[static_cast<std::size_t>(c.active)].setActive();
        startScreen();
        auto& window = showShop(game::ShopCoinController::coinsTab);
        // Gives the list a strong glide beforehand; if opening the tab did not stop it, the list
        // would drift off the row it was set to.
        list().setVelocity({-900, 0});
        // Opened by a button, as the screens open it: the tab's own button here.
        eng::Ref<game::ShopCoinController> shown(window);
        // On its own the tab's button just switches the page. The listener adds the full show,
        // which does the scrolling and uses up the preference.
        window.Tabs[0]->onClick.addListener([shown] { shown->show(game::ShopCoinController::weaponsTab); });
        game::ShopCoinController::PreferWeaponID = c.preferred;
        click(window.Tabs[0]->gameObject());
        step(2);
        const eng::RectTransform& view = *list().gameObject().rectTransform();
        const eng::RectTransform& content = *list().content();
        // Corner 0 holds the left edge and corner 2 the right one, for the view and for the
        // content that moves behind it.
        const auto v = view.worldCorners(), k = content.worldCorners();
        if (c.centred >= 0) {
            EXPECT_NEAR(centreX(*row(c.centred).gameObject().rectTransform()), centreX(view), 0.5f);
        } else if (c.centred == -1) {
            EXPECT_NEAR(k[0].x, v[0].x, 0.5f) << "the content's left edge stays on the view's";
        } else {
            EXPECT_NEAR(k[2].x, v[2].x, 0.5f) << "the content's right edge stops on the view's";
        }
        EXPECT_EQ(list().velocity(), eng::Vec2{}) << "the glide stopped";
        EXPECT_EQ(game::ShopCoinController::PreferWeaponID, -1);
        // Leaves this case's window and its added listener behind before the next case changes the
        // store.
        eng::Scenes::loadNow("StartScene");
    }
}

}  // namespace
}  // namespace shop_test
