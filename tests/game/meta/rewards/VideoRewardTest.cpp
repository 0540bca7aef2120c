// The item packages of the shop and the in-match video reward: what a video watched to the end grants,
// in one commit, once; the offer's draw over many seeds; and answers that arrive after their asker went.
#include <set>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ItemPref.hpp"
#include "game/meta/rewards/VideoAdsShopPackageItemController.hpp"
#include "game/meta/rewards/VideoRewardController.hpp"
#include "game/meta/shop/ItemShopController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::GamePref;
using game::ItemPref;
using game::VideoRewardController;

// Reads the four stocks from ItemPref at the moment of the call, in the fixed order health, power,
// shield, freeze, where "power" is the super damage stock. Comparing the whole line catches a
// grant that lands in the wrong stock as well as a wrong amount.
std::string stocks() {
    return std::to_string(ItemPref::getHealthItem()) + " health, " +
           std::to_string(ItemPref::getSuperDamageItem()) + " power, " +
           std::to_string(ItemPref::getShieldItem()) + " shield, " +
           std::to_string(ItemPref::getFreezeItem()) + " freeze";
}

class VideoRewardTest : public ShopTest {
protected:
    // The seed is shared by the whole test program and several tests here change it. Setting it
    // back to 1 keeps a later test from drawing on from whichever seed ran last, even when an
    // ASSERT ended the test early.
    void TearDown() override {
        eng::Random::seed(1);
        ShopTest::TearDown();
    }
    // Looks the package up by its path below the shop window. The lookup and the component are
    // dereferenced unchecked, so the shop has to be open and the name has to exist under Panel2.
    static game::VideoAdsShopPackageItemController& package(const char* name) {
        return *shop()
                    ->gameObject()
                    .find(std::string("Window/Panel2/") + name)
                    ->get<game::VideoAdsShopPackageItemController>();
    }
    /// The offer's popup made under the scene's top canvas, as the match makes it.
    static VideoRewardController& popup() {
        // The call hands its result back through the static instance. The popup belongs to the
        // scene, so the returned reference must not be used after another scene is loaded.
        VideoRewardController::newVideoRewardView();
        EXPECT_TRUE(VideoRewardController::instance);
        return *VideoRewardController::instance;
    }
    // Reaches absolute values through the add functions by adding the difference, which may be
    // negative: health going from 7 to 1 adds -6. It can therefore run repeatedly within one test,
    // whatever the stocks were before.
    static void setStocks(int health, int power, int shield, int freeze) {
        ItemPref::addHealthItem(health - ItemPref::getHealthItem());
        ItemPref::addSuperDamageItem(power - ItemPref::getSuperDamageItem());
        ItemPref::addShieldItem(shield - ItemPref::getShieldItem());
        ItemPref::addFreezeItem(freeze - ItemPref::getFreezeItem());
    }
    // Joins the names in the order of the offer, such as "health+freeze"; an empty offer gives an
    // empty string.
    static std::string offered(const VideoRewardController& reward) {
        std::string out;
        for (const auto& item : reward.offer()) out += (out.empty() ? "" : "+") + item.name;
        return out;
    }
};

TEST_F(VideoRewardTest, APackageGrantsItsItemsForAVideoAndEveryStockOnScreenShowsThem) {
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    startScreen();
    showShop(game::ShopCoinController::itemsTab);
    step(30);
    keepForLooking(*render(), "shop-items-packages");
    // A real click on the child button covers the button's wiring. The second package below is
    // triggered through its handler instead.
    click(*package("HealthPackage").gameObject().find("Watch"));
    step(3);
    EXPECT_EQ(stocks(), "7 health, 5 power, 5 shield, 5 freeze");
    EXPECT_EQ(analyticsCount("Success Ads Health"), 1);
    EXPECT_EQ(analyticsCount("Success Ads Power") + analyticsCount("Success Ads Shield"), 0);
    const auto& shown = eng::findFirst<game::ItemShopController>()->stockTexts;
    EXPECT_EQ(shown[game::ItemShopController::Health]->text(), "x7");

    // The package keeps its own two power and gets health and shield on top: 7 + 1 = 8 health, 5 +
    // 2 = 7 power, 5 + 3 = 8 shield, freeze stays at 5.
    auto& mixed = package("PowerPackage");
    mixed.RewardHealth = 1;
    mixed.RewardShield = 3;
    mixed.ButtonClicked();
    step(3);
    EXPECT_EQ(stocks(), "8 health, 7 power, 8 shield, 5 freeze");
    auto& analytics = dynamic_cast<eng::services::LocalAnalytics&>(eng::services::analytics());
    std::vector<std::string> texts;
    // Keeps the order of the calls, which counting by name would lose. The list also holds the
    // Health event of the first package, so just the last three entries are compared. The three
    // shields make one event, not three.
    for (const auto& call : analytics.calls().of("event")) texts.push_back(call["text"]);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"Success Ads Health", "Success Ads Power", "Success Ads Shield"}))
        << "in the order health, power, shield";
}

TEST_F(VideoRewardTest, APackageGrantsNothingForAVideoNotWatchedOrAnsweringAfterTheShopWent) {
    // Both passes share the same saved stocks, so a grant in the first would still show in the
    // second.
    for (auto answer : {eng::services::AdAnswer::Skipped, eng::services::AdAnswer::NotReady}) {
        ShopTest::ads(answer, 1);
        startScreen();
        showShop(game::ShopCoinController::itemsTab);
        package("ShieldPackage").ButtonClicked();
        step(3);
        EXPECT_EQ(stocks(), "5 health, 5 power, 5 shield, 5 freeze");
    }
    // The long delay keeps the answer outstanding while the scene changes; with a delay of 1 it
    // could arrive while the package still exists.
    ShopTest::ads(eng::services::AdAnswer::Ready, 30);
    startScreen();
    showShop(game::ShopCoinController::itemsTab);
    package("ShieldPackage").ButtonClicked();
    eng::Scenes::loadNow("StartScene");
    // Runs past the delay of 30, so that the late answer has really arrived before the stocks are
    // compared.
    step(40);
    EXPECT_EQ(stocks(), "5 health, 5 power, 5 shield, 5 freeze");
}

// Over many seeds: two different items, one to three of each, 100 or 200 coins, every value drawn.
TEST_F(VideoRewardTest, TheOfferDrawsTwoItemsOneToThreeOfEachAnd100Or200Coins) {
    startScreen();
    // One popup serves all 600 draws. The size check of 2 in each pass thus also shows that
    // UpdateContent replaces the previous offer and does not append to it.
    auto& reward = popup();
    std::set<int> counts, coins;
    for (std::uint32_t seed = 0; seed < 600; ++seed) {
        eng::Random::seed(seed);
        reward.UpdateContent();
        // Has to be an ASSERT, because the next line reads entries 0 and 1.
        ASSERT_EQ(reward.offer().size(), 2u);
        EXPECT_NE(reward.offer()[0].name, reward.offer()[1].name);
        for (const auto& item : reward.offer()) {
            EXPECT_GE(item.collectNumber, 1);
            EXPECT_LE(item.collectNumber, 3);
            counts.insert(item.collectNumber);
        }
        EXPECT_TRUE(reward.offerCoins() == 100 || reward.offerCoins() == 200) << reward.offerCoins();
        coins.insert(reward.offerCoins());
    }
    // The checks in the loop prove that no value leaves its range; the two sets prove that each
    // value in the range really occurs.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(coins, (std::set<int>{100, 200}));
    // The widgets must show the last draw, seed 599: item1 takes the first entry of the offer and
    // item2 the second.
    EXPECT_EQ(reward.item1->number->text(), std::to_string(reward.offer()[0].collectNumber));
    EXPECT_EQ(reward.item2->icon->sprite(), reward.offer()[1].sprite);
    EXPECT_EQ(reward.coinItem->coin->text(), std::to_string(reward.offerCoins()));
}

TEST_F(VideoRewardTest, LowStocksAreOfferedFirst) {
    startScreen();
    auto& reward = popup();
    struct Case {
        int health, power, shield, freeze;
        std::set<std::string> drawn;  // every item any seed offers
    };
    // With power 2 and freeze 0 two kinds are low, and the draw stays between them. In the other
    // two cases a single kind is low (power 2, then health 1), which is too few for a pair, so the
    // draw is open to the four kinds again.
    for (Case c : {Case{7, 2, 9, 0, {"super damage", "freeze"}},
                   Case{7, 2, 9, 6, {"health", "super damage", "shield", "freeze"}},
                   Case{1, 9, 9, 9, {"health", "super damage", "shield", "freeze"}}}) {
        setStocks(c.health, c.power, c.shield, c.freeze);
        std::set<std::string> drawn;
        // The names are gathered over 200 seeds because one offer holds just two. Comparing the
        // gathered set for equality fails both when a kind is offered that should not be and when
        // one is never drawn.
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            eng::Random::seed(seed);
            reward.UpdateContent();
            for (const auto& item : reward.offer()) drawn.insert(item.name);
        }
        EXPECT_EQ(drawn, c.drawn) << stocks();
    }
}

TEST_F(VideoRewardTest, FewerThanTwoKindsOfferWhatThereIs) {
    startScreen();
    auto& reward = popup();
    // Shortens the popup's own list of kinds to its first entry, health. The draw then has no
    // second, different item to find and must end with an offer of one.
    reward.itemsInfo.resize(1);
    reward.UpdateContent();
    EXPECT_EQ(offered(reward), "health");
    // The second item's view is hidden, so it cannot go on showing an item from an earlier offer.
    EXPECT_FALSE(reward.item2->gameObject().activeSelf());
    reward.itemsInfo.clear();
    reward.UpdateContent();
    EXPECT_EQ(offered(reward), "");
    EXPECT_FALSE(reward.item1->gameObject().activeSelf());
    // Read before collecting, because collecting sets the offer's coins to 0. The balance starts
    // at 0, so afterwards it equals this amount.
    const int coins = reward.offerCoins();
    reward.collectButton();
    EXPECT_EQ(GamePref::getCoin(), coins) << "the coins of an offer without items";
}

TEST_F(VideoRewardTest, CollectingGrantsTheOfferOnce) {
    startScreen();
    auto& reward = popup();
    eng::Random::seed(7);
    reward.UpdateContent();
    reward.gameObject().setActive(true);
    // Starts from the 5 of each that a fresh save holds and adds what was drawn. The names below
    // stand in the same order as the stocks in stocks(), which the comparison relies on.
    int expected[4] = {5, 5, 5, 5};
    const char* names[] = {"health", "super damage", "shield", "freeze"};
    for (const auto& item : reward.offer())
        for (int i = 0; i < 4; ++i) expected[i] += item.name == names[i] ? item.collectNumber : 0;
    const int coins = reward.offerCoins();
    reward.collectButton();
    // Stands for a second tap. The first call empties the offer and zeroes its coins, so this one
    // finds nothing to grant: an offer of 200 coins must leave 200, not 400.
    reward.collectButton();
    EXPECT_EQ(GamePref::getCoin(), coins);
    EXPECT_EQ(stocks(), std::to_string(expected[0]) + " health, " + std::to_string(expected[1]) + " power, " +
                            std::to_string(expected[2]) + " shield, " + std::to_string(expected[3]) +
                            " freeze");
    EXPECT_TRUE(reward.offer().empty());
    EXPECT_EQ(reward.offerCoins(), 0);
}

// In the endless match: a video watched to the end opens the offer (one popup per scene, reused); a
// video not watched opens nothing, nor does an answer that comes after the match was left.
TEST_F(VideoRewardTest, AWatchedVideoOpensTheOfferInTheMatchThatAsked) {
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    VideoRewardController::potentialVideoReward();
    step(40);
    ASSERT_TRUE(VideoRewardController::instance);
    // Kept so that the second offer can be compared with this very popup, after it was closed and
    // opened again.
    eng::Ref<VideoRewardController> first = VideoRewardController::instance;
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_EQ(first->offer().size(), 2u);
    keepForLooking(*render(), "match-video-reward");
    click(*first->gameObject().find("Window/Collect"));
    step(30);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "closed, kept for the next offer";
    // The exact amount depends on the draw, 100 or 200, so the test asks just for more than 0.
    EXPECT_GT(GamePref::getCoin(), 0);
    VideoRewardController::potentialVideoReward();
    step(40);
    // The same instance and a live count of 1 belong together: the count would also reveal a
    // second popup that instance does not point to.
    EXPECT_EQ(VideoRewardController::instance.get(), first.get());
    EXPECT_EQ(eng::countLive<VideoRewardController>(), 1);

    ShopTest::ads(eng::services::AdAnswer::Skipped, 1);
    // Loading the match anew takes the old popup with it. Without this, instance would still refer
    // to it and the check below could not tell whether the skipped video opened one.
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    VideoRewardController::potentialVideoReward();
    step(10);
    EXPECT_FALSE(VideoRewardController::instance);

    ShopTest::ads(eng::services::AdAnswer::Ready, 30);
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    VideoRewardController::potentialVideoReward();
    // The match is left while the video's answer is still outstanding; the 40 steps that follow
    // run past its delay of 30.
    ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
    step(40);
    EXPECT_FALSE(VideoRewardController::instance) << "the start screen gets no offer";
}

// In the match, what the offer and a package grant shows at once on the item panel.
TEST_F(VideoRewardTest, TheMatchsItemPanelShowsWhatTheyGrantAtOnce) {
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    auto* panel = eng::findFirst<game::ItemPanelController>();
    ASSERT_NE(panel, nullptr);
    // Reads the numbers as the player sees them, slot by slot. A slot without its count text gives
    // "?", which makes the comparison fail with a readable message.
    auto shownStocks = [panel] {
        std::string out;
        for (const char* slot :
             {game::ItemPanelController::kHealthSlot, game::ItemPanelController::kSuperArrowSlot,
              game::ItemPanelController::kShieldSlot, game::ItemPanelController::kFreezeSlot}) {
            const eng::GameObject* count =
                panel->gameObject().find(std::string(slot) + "/" + game::ItemPanelController::kCountText);
            out += (out.empty() ? "" : " ") + (count ? count->get<eng::Text>()->text() : std::string("?"));
        }
        return out;
    };
    // Uses the same order and spacing as shownStocks, so the two strings can be compared directly.
    auto storedStocks = [] {
        return std::to_string(ItemPref::getHealthItem()) + " " +
               std::to_string(ItemPref::getSuperDamageItem()) + " " +
               std::to_string(ItemPref::getShieldItem()) + " " + std::to_string(ItemPref::getFreezeItem());
    };
    VideoRewardController::potentialVideoReward();
    step(30);
    ASSERT_TRUE(VideoRewardController::instance);
    VideoRewardController::instance->collectButton();
    // Makes sure that something was granted, since two unchanged strings would match as well. No
    // step runs between collecting and comparing: the panel has to be refreshed within the
    // collecting call itself.
    EXPECT_NE(storedStocks(), "5 5 5 5");
    EXPECT_EQ(shownStocks(), storedStocks()) << "after the offer";

    eng::Ref<game::ShopCoinController> kept;
    game::ShopCoinController* window = game::ShopCoinController::openOrCreate(kept);
    ASSERT_NE(window, nullptr);
    window->show(game::ShopCoinController::itemsTab);
    step();
    package("ShieldPackage").ButtonClicked();
    step(3);
    EXPECT_EQ(shownStocks(), storedStocks()) << "after a package";
}

}  // namespace
}  // namespace shop_test
