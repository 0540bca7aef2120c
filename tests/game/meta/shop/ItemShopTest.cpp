// The items tab and the free coins of the coins tab, through the real shop window: an item for 50
// coins or a shake, a refused write that changes nothing, and the video offer's 600 s with its
// countdown and its answers, also after the window closed.
#include "engine/core/Log.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/shop/CoinViewController.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "game/meta/shop/ShopCoinVideoAdsItemController.hpp"
#include "support/RefusingStore.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::GamePref;
using game::ItemPref;
using game::ShopCoinVideoAdsItemController;

// Drives the items tab and the video offer by calling their handlers on the real shop window, then
// reads the stored coins, stock and time stamp back along with the shown texts. The helpers look
// the controllers up at the moment of use, so a test has to load the start screen and show the
// shop first. The offer's wait hangs on one stored stamp and the overridden clock, so the tests
// move these two instead of waiting ten minutes.
class ItemShopTest : public ShopTest {
protected:
    game::ItemShopController& items() { return *eng::findFirst<game::ItemShopController>(); }
    ShopCoinVideoAdsItemController& offer() { return *eng::findFirst<ShopCoinVideoAdsItemController>(); }
    /// Sets the last paid video `seconds` before now.
    static void lastVideo(double seconds) {
        // The stamp counts milliseconds of local time since year 1, so 540 s becomes the clock's
        // value less 540,000. An offer that is already shown needs UpdateUI afterwards to take the
        // new stamp in.
        ShopCoinVideoAdsItemController::LastVideoAdsTime().setValue(
            eng::LocalClock::localMsSinceYear1() - static_cast<std::int64_t>(seconds * 1000));
    }
};

TEST_F(ItemShopTest, OneItemForFiftyCoinsOrTheCountersShake) {
    struct Item {
        void (game::ItemShopController::*buy)();
        int (*stock)();
    };
    const Item all[] = {{&game::ItemShopController::buyHealth, ItemPref::getHealthItem},
                        {&game::ItemShopController::buyShield, ItemPref::getShieldItem},
                        {&game::ItemShopController::buyFreeze, ItemPref::getFreezeItem},
                        {&game::ItemShopController::buySA, ItemPref::getSuperDamageItem}};
    startScreen();
    showShop(game::ShopCoinController::itemsTab);
    auto* counter = eng::findFirst<game::CoinViewController>();
    const eng::Vec3 base = counter->transform().localPosition();
    // One coin below the price, the price itself and one above it: 49 buys nothing, 50 leaves 0
    // and 51 leaves 1.
    for (int coins : {49, 50, 51}) {
        for (const Item& item : all) {
            SCOPED_TRACE(coins);
            // A new store for each purchase puts the stock back to 5 and the balance to exactly
            // `coins`, while the same window stays open.
            eng::setStore(eng::PreferenceStore::inMemory());
            GamePref::addCoin(coins);
            (items().*item.buy)();
            const bool bought = coins >= 50;
            EXPECT_EQ(item.stock(), bought ? 6 : 5);
            EXPECT_EQ(GamePref::getCoin(), bought ? coins - 50 : coins);
            if (bought) {
                EXPECT_EQ(counter->text->text(), std::to_string(GamePref::getCoin()));
            }
            step(3);
            EXPECT_EQ(counter->transform().localPosition() != base, !bought) << "only a short balance shakes";
            // The 50-coin rounds expect the counter at `base`, so it has to be back there after
            // the shakes of the 49-coin rounds.
            counter->updateUI(0, 0.6f);
        }
    }
}

TEST_F(ItemShopTest, ARefusedWriteBuysNothingAndTakesNothing) {
    testing_support::RefusingStore file;
    eng::setStore(file.take());
    GamePref::addCoin(80);
    // The refusal covers the shield's key alone and starts after the 80 coins are stored. The
    // balance can therefore only stay at 80 if the payment is dropped together with the refused
    // stock.
    file.refuse(ItemPref::shieldKey);
    startScreen();
    showShop(game::ShopCoinController::itemsTab);
    eng::log::Capture log;
    items().buyShield();
    EXPECT_TRUE(log.hasError("none of the transaction's writes are kept"));
    EXPECT_EQ(GamePref::getCoin(), 80);
    EXPECT_EQ(ItemPref::getShieldItem(), 5);
    // The same store still takes a purchase that does not touch the refused key: 80 - 50 = 30.
    items().buyHealth();
    EXPECT_EQ(GamePref::getCoin(), 30);
    EXPECT_EQ(ItemPref::getHealthItem(), 6);
}

TEST_F(ItemShopTest, FreeCoinsOnceEvery600SecondsWithTheCountdownInRealTime) {
    auto& ads = this->ads(eng::services::AdAnswer::Ready, 2);
    startScreen();
    // 600 - 540 leaves 60 s, and the frame that runs after the show takes the countdown just below
    // that, hence 00:59.
    lastVideo(540);
    showShop(game::ShopCoinController::coinsTab);
    EXPECT_FALSE(offer().BuyTranform->activeSelf());
    EXPECT_TRUE(offer().CountTransform->activeSelf());
    EXPECT_EQ(offer().TimeCountText->text(), "00:59");
    offer().ButtonTouched();
    step(5);
    EXPECT_TRUE(ads.calls().of("show").empty()) << "no video while the wait runs";
    // The countdown runs in real time and opens the offer when it ends.
    lastVideo(599);
    offer().UpdateUI();
    // With game time stopped, a countdown on scaled time would never end. The first 30 frames are
    // about half a second, less than the 1 s left after 599 s.
    eng::Time::setTimeScale(0);
    step(30);
    EXPECT_TRUE(offer().CountTransform->activeSelf());
    // The stamp is compared with the overridden clock, which frames do not advance. 599 s and 1.5
    // s make 600.5 s, so the wait is over by the clock as well when the countdown runs out.
    eng::LocalClock::setOverride(kNow + 1500);
    step(60);
    EXPECT_TRUE(offer().BuyTranform->activeSelf());
    EXPECT_FALSE(offer().CountTransform->activeSelf());

    lastVideo(601);
    offer().UpdateUI();
    EXPECT_TRUE(offer().BuyTranform->activeSelf());
    offer().ButtonTouched();
    step(5);
    EXPECT_EQ(GamePref::getCoin(), 200);
    EXPECT_EQ(ShopCoinVideoAdsItemController::LastVideoAdsTime().getValue(),
              eng::LocalClock::localMsSinceYear1());
    EXPECT_TRUE(offer().CountTransform->activeSelf());
    EXPECT_EQ(offer().TimeCountText->text(), "09:59") << "a fresh wait of 600 s, a few frames on";
    EXPECT_EQ(eng::findFirst<game::CoinViewController>()->text->text(), "200");
    EXPECT_EQ(analyticsCount("Success Ads Coin"), 1);
}

TEST_F(ItemShopTest, OnlyAVideoWatchedToTheEndPays) {
    for (auto answer : {eng::services::AdAnswer::Skipped, eng::services::AdAnswer::Failed,
                        eng::services::AdAnswer::NotReady}) {
        ads(answer, 1);
        startScreen();
        showShop(game::ShopCoinController::coinsTab);
        offer().ButtonTouched();
        step(4);
        EXPECT_EQ(GamePref::getCoin(), 0);
        // Still 0, the value of a stamp that was never set, so the offer stays open. As no answer
        // writes anything, the rounds can share one store.
        EXPECT_EQ(ShopCoinVideoAdsItemController::LastVideoAdsTime().getValue(), 0);
        EXPECT_TRUE(offer().BuyTranform->activeSelf());
    }
}

TEST_F(ItemShopTest, VideoAnsweringAfterTheWindowClosed) {
    // 40 frames outlast the 32 of the close guard, so the answer is still due when the window
    // closes and comes within the 20 frames after it.
    ads(eng::services::AdAnswer::Ready, 40);
    startScreen();
    auto& window = showShop(game::ShopCoinController::coinsTab);
    offer().ButtonTouched();
    pastCloseGuard();
    window.close();
    ASSERT_FALSE(window.gameObject().activeSelf());
    step(20);
    EXPECT_EQ(GamePref::getCoin(), 200) << "a hidden window still hears its answer";
    window.show(game::ShopCoinController::coinsTab);
    step();
    EXPECT_TRUE(offer().CountTransform->activeSelf());

    // A window that is gone hears nothing, and pays nothing.
    lastVideo(700);
    offer().ButtonTouched();
    // A window with this flag closes without waiting for the guard, here one frame after its show,
    // and is destroyed instead of hidden. The 60 frames that follow outlast the video's 40, and a
    // payment would have made it 400 coins.
    window.DestroyOnClose = true;
    window.close();
    step(60);
    EXPECT_EQ(GamePref::getCoin(), 200);
}

}  // namespace
}  // namespace shop_test
