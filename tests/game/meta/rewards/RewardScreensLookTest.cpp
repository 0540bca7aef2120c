// The chests', the daily reward's, the start screen's character offers and the try-out's end screens as laid
// out and drawn, on a wide and a 4:3 screen: labels with room in their buttons, every text inside its window,
// and the window on the screen.
#include <string>
#include <vector>

#include "engine/core/Screen.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"
#include "game/meta/rewards/DailyRewardController.hpp"
#include "game/meta/rewards/OpenChestPopupController.hpp"
#include "game/meta/rewards/ShopChestList.hpp"
#include "game/modes/tryout/TrialSceneController.hpp"
#include "support/LayoutRects.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using eng::Rect;
using testing_support::expectLabelsHaveRoom;
using testing_support::inkOf;
using testing_support::worldRect;

struct ScreenSize {
    int width, height;
};

// Each test runs once per ScreenSize. The expectations compare rectangles with each other and not
// with fixed coordinates, so the same checks serve both sizes.
class RewardScreensLookTest : public ShopTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The size has to be set before the start screen loads, so that the screen is laid out for
        // it from the beginning.
        eng::Screen::set(GetParam().width, GetParam().height, 96);
        startScreen();
    }
    // Puts the size into the picture's name, so "daily" becomes "daily-1280x720" and the two runs
    // do not overwrite each other.
    std::string shot(const std::string& name) const {
        return name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    /// Every text of the window stays inside it, and the window inside the canvas.
    static void expectInside(const eng::GameObject& window) {
        expectLabelsHaveRoom(window);
        const Rect w = worldRect(window);
        for (eng::Text* t : window.descendants<eng::Text>()) {
            // A hidden or empty text draws nothing, so its position says nothing about the layout.
            if (!t->gameObject().activeInHierarchy() || t->text().empty()) continue;
            // The drawn ink is compared, not the text object's own rectangle, because text can run
            // out of a rectangle that itself fits.
            const Rect ink = inkOf(*t);
            EXPECT_GE(ink.x, w.x) << t->gameObject().path();
            EXPECT_LE(ink.x + ink.width, w.x + w.width) << t->gameObject().path();
            EXPECT_GE(ink.y, w.y) << t->gameObject().path();
            EXPECT_LE(ink.y + ink.height, w.y + w.height) << t->gameObject().path();
        }
        // The bounds come from two levels up, so the window needs a parent and a grandparent. For
        // PopupCanvas/ShopCoins/Window that is the canvas; for the try-out's end window it is
        // SafePanel.
        const Rect canvas = worldRect(*window.parent()->parent());
        EXPECT_GE(w.x, canvas.x);
        EXPECT_LE(w.x + w.width, canvas.x + canvas.width);
        EXPECT_GE(w.y, canvas.y);
        EXPECT_LE(w.y + w.height, canvas.y + canvas.height);
    }
};

TEST_P(RewardScreensLookTest, TheChestPopupBeforeAndAfterTheOpening) {
    // Coins alone, then coins and a character: both prizes fit beside each other under the chest.
    const std::vector<game::GlobalCoinFunction::ChestItem> builtIn{
        {1000, 20, 100}, {2500, 40, 200}, {4000, 60, 300}};
    // The two extremes settle whether a character is won, so the prize panel to look for is known
    // in advance.
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        // Only the copy is changed; builtIn stays as it is for the restore at the end.
        auto prices = builtIn;
        prices[2].ArmorPercentage = chance;
        game::ShopChestList::setPriceInformation(prices);
        // Index 2 is the same chest whose percentage was just set, so the one opened here follows
        // the chance of this pass.
        game::ShopChestList::chests()[2].addNumber(1);
        auto* popup = game::OpenChestPopupController::OpenChest(nullptr);
        ASSERT_TRUE(popup);
        step(30);
        const eng::GameObject& window = *popup->gameObject().child("Window");
        const std::string prize = chance > 0 ? "-character" : "";
        keepForLooking(*render(), shot("chest-closed"));
        expectInside(window);
        popup->OpenButton();
        // Stops partway through the opening for a picture only; the layout is checked once the
        // further 60 steps have brought the prizes to rest.
        step(24);
        keepForLooking(*render(), shot("chest-opening" + prize));
        step(60);
        keepForLooking(*render(), shot("chest-open" + prize));
        expectInside(window);
        const Rect chest = worldRect(*window.child("Chest"));
        const Rect collect = worldRect(*window.child("Collect"));
        const char* prizePanel = chance > 0 ? "Rewards/CoinsAndCharacter" : "Rewards/CoinsOnly";
        // World y grows upwards, so r.y is a part's lower edge. With a collect button at y 100 and
        // 60 high, and a chest starting at y 300, every part must lie between 160 and 300.
        for (const auto& part : window.find(prizePanel)->children()) {
            // A shadow may fall over what is below.
            if (part->name().ends_with("Shadow")) continue;
            const Rect r = worldRect(*part);
            EXPECT_LE(r.y + r.height, chest.y) << part->path() << " is under the chest";
            EXPECT_GE(r.y, collect.y + collect.height) << part->path() << " is over the collect button";
        }
        popup->CloseButton();
        step(30);
    }
    // The prices are shared by all tests in the process, so the changed percentage must not
    // outlive this one.
    game::ShopChestList::setPriceInformation(builtIn);
}

TEST_P(RewardScreensLookTest, TheDailyRewardBeforeAndAfterTheCollection) {
    auto* daily = game::DailyRewardController::ShowDailyReward();
    ASSERT_TRUE(daily);
    step(30);
    const eng::GameObject& window = *daily->gameObject().child("Window");
    keepForLooking(*render(), shot("daily"));
    expectInside(window);
    // Collecting leaves the popup open but swaps the collect button for the video's button and
    // moves the marker, so the layout is checked a second time.
    daily->CollectButton();
    step(5);
    keepForLooking(*render(), shot("daily-collected"));
    expectInside(window);
}

TEST_P(RewardScreensLookTest, TheShopsCoinsPageWithItsChests) {
    auto* start = eng::findFirst<game::StartSceneController>();
    game::ShopCoinController::openOrCreate(start->shopCoin)->show(game::ShopCoinController::coinsTab);
    step(30);
    keepForLooking(*render(), shot("shop-coins"));
    expectInside(*eng::findInScene("PopupCanvas/ShopCoins/Window"));
}

TEST_P(RewardScreensLookTest, TheCharacterOffers) {
    game::GamePref::addCoin(10000);
    auto* trial = game::CharacterFreeTrialController::ShowNotification();
    ASSERT_TRUE(trial);
    step(30);
    keepForLooking(*render(), shot("offer-free-trial"));
    expectInside(*trial->gameObject().child("Window"));
    // The first offer has to be gone before the second is opened and drawn.
    trial->popup->hide();
    step(20);
    // The one character left is sold for coins or videos: both buttons show.
    const auto& armors = game::ShopArmorList::armors();
    // Index 0 is not bought here and 5 is left for the sale: with seven armors the loop would buy
    // 1, 2, 3, 4 and 6.
    for (std::size_t i = 1; i < armors.size(); ++i)
        if (i != 5) armors[i].pref().buy();
    auto* sale = game::BuyArmorNotificationController::ShowNotification();
    ASSERT_TRUE(sale);
    step(30);
    keepForLooking(*render(), shot("offer-for-sale"));
    expectInside(*sale->gameObject().child("Window"));
}

TEST_P(RewardScreensLookTest, TheTryOutsEndScreen) {
    for (int armor : {2, 3}) {
        SCOPED_TRACE(armor);
        // The armor is chosen through a static before the scene loads, so each pass loads the
        // scene anew for its own character.
        game::TrialSceneController::armorID = armor;
        ASSERT_TRUE(eng::Scenes::loadNow("WeaponTrial"));
        step(3);
        // Ends the try-out directly, without playing it; the steps before it let the loaded scene
        // set up its instance.
        game::TrialSceneController::instance->gameOver(0);
        step(30);
        keepForLooking(*render(), shot("tryout-end-" + std::to_string(armor)));
        expectInside(*eng::findInScene("PopupCanvas/SafePanel/TrialGameOver/Window"));
    }
    // The static survives the scene, so it is put back for the tests that follow.
    game::TrialSceneController::armorID = 0;
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardScreensLookTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{800, 600}),
                         [](const auto& info) {
                             // Gives names such as 800x600. GoogleTest accepts only letters,
                             // digits and underscores here, so the hyphen used in the picture
                             // names would not do.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace shop_test
