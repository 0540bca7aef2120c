// The shop window on the real start screen: which page and tab each opening shows, the close guard
// and the reload after a change, the shortcuts of the counters, how its tabs look, and the window
// of the not-enough-coins popup.
#include <cstdlib>
#include <string>

#include "content/look/Look.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Renderer.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/foundation/ui/Popup.hpp"
#include "game/meta/shop/NotEnoughCoinController.hpp"
#include "game/modes/menus/PauseMenuController.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

// Opens the shop window by each of its ways in (direct calls, clicks on counters and menus, the
// flags of a try-out, the popup) and checks the page, the tab buttons, the close and the banner
// block count. Most tests load a scene, open the window, run a few frames and compare the one
// active panel with the expected tab. A plain close has to come half a second of real time after
// the show, so tests wait with pastCloseGuard or set lastShowTime back. Static flags of the
// controllers carry requests into a scene or a show and are expected to be cleared once used.
class ShopWindowTest : public ShopTest {
protected:
    // Unlike showShop, this runs no frame after the show, so a test can count frames from the show
    // itself.
    game::ShopCoinController& openShop(int tab) {
        auto* controller = eng::findFirst<game::StartSceneController>();
        EXPECT_NE(controller, nullptr);
        game::ShopCoinController* window = game::ShopCoinController::openOrCreate(controller->shopCoin);
        EXPECT_NE(window, nullptr);
        window->show(tab);
        return *window;
    }
    /// Writes the frame to $BOWSTRING_SHOTS/<name>.png when that folder is set (for looking at it).
    void keepShot(const std::string& name) {
        const char* dir = std::getenv("BOWSTRING_SHOTS");
        if (dir) render()->savePng(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(ShopWindowTest, EachTabShowsOnlyItsPageAndDisablesOnlyItsButton) {
    startScreen();
    auto& window = openShop(2);
    // Starts with the tab that is already open, so showing the same page twice is covered too, and
    // ends on tab 1, whose button must come free again below.
    for (int tab : {2, 3, 0, 1}) {
        SCOPED_TRACE(tab);
        window.show(tab);
        step();
        EXPECT_EQ(openTab(window), tab);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(window.Tabs[static_cast<std::size_t>(i)]->interactable(), i != tab) << i;
    }
    // The tab buttons switch pages without the rest of a show.
    window.Tabs[3]->onClick.raise();
    // No frame runs in between: the page has to change within the click's own call.
    EXPECT_EQ(openTab(window), 3);
    EXPECT_TRUE(window.Tabs[1]->interactable());
}

TEST_F(ShopWindowTest, CloseWithinHalfASecondIsIgnoredAChangeReloadsOnce) {
    startScreen();
    auto& window = openShop(1);
    const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
    // Moving the show time back tests both sides of the half second without waiting for it: 0.49 s
    // is still ignored, 0.51 s closes.
    window.lastShowTime = now - 0.49f;
    window.close();
    EXPECT_TRUE(window.gameObject().activeSelf()) << "0.49 s after opening";
    window.lastShowTime = now - 0.51f;
    window.close();
    EXPECT_FALSE(window.gameObject().activeSelf()) << "0.51 s after opening";

    // The handle can tell later that its object is gone, which proves a reload even though the new
    // scene has the same name.
    eng::Ref<eng::GameObject> sceneObject(eng::findFirst<game::StartSceneController>()->gameObject());
    window.show(0);
    window.changedWeapon = true;
    // The show above started the guard anew. Without this wait the close would be ignored and
    // nothing reloaded.
    pastCloseGuard();
    window.close();
    // Checked before the next frame, while the window still exists. After the reload `window`
    // refers to a destroyed object and must not be used.
    EXPECT_FALSE(window.changedWeapon);
    step(2);
    EXPECT_FALSE(sceneObject.alive()) << "the scene was reloaded";
    EXPECT_EQ(shop(), nullptr) << "the reloaded start screen has no window yet";
}

TEST_F(ShopWindowTest, CountersAndTheShopButtonOpenTheirTabs) {
    startScreen();
    struct Case {
        const char* button;
        int tab;
    };
    // A counter and its More button are separate targets: the counter itself opens the weapons
    // page (0), the More inside it the coins page (1).
    for (Case c : {Case{"Diamonds", 0}, Case{"Diamonds/More", 1}, Case{"Coins", 0}, Case{"Coins/More", 1},
                   Case{"Shop", 0}}) {
        SCOPED_TRACE(c.button);
        eng::GameObject* target = eng::findInScene(std::string("SinglePlayer/") + c.button);
        ASSERT_NE(target, nullptr);
        click(*target);
        game::ShopCoinController* window = shop();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->gameObject().activeInHierarchy());
        EXPECT_EQ(openTab(*window), c.tab);
        pastCloseGuard();
        click(*window->gameObject().find("Window/Close"));
        EXPECT_FALSE(window->gameObject().activeSelf());
    }
}

TEST_F(ShopWindowTest, ThePauseMenuOpensTheWeaponsCoinsAndItemsTabs) {
    ASSERT_TRUE(eng::Scenes::loadNow("PlayingScene"));
    step(3);
    // The search includes inactive objects, as the pause menu stays hidden until Show.
    auto* pause = eng::findFirst<game::PauseMenuController>(true);
    ASSERT_NE(pause, nullptr);
    struct Case {
        const char* button;
        int tab;
    };
    for (Case c : {Case{"ShopWeapon", 0}, Case{"ShopCoin", 1}, Case{"ShopItem", 2}}) {
        SCOPED_TRACE(c.button);
        pause->Show();
        step();
        click(*pause->gameObject().find(std::string("Window/") + c.button));
        game::ShopCoinController* window = shop();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->gameObject().activeInHierarchy());
        EXPECT_EQ(openTab(*window), c.tab);
        EXPECT_EQ(eng::Time::timeScale(), 0) << "the match stays stopped behind the shop";
        // The guard counts real time, so it runs out even though the time scale is 0 here.
        pastCloseGuard();
        window->close();
        pause->Continue();
    }
}

TEST_F(ShopWindowTest, BackFromATryOutTheStartScreenOpensItsTab) {
    struct Case {
        bool weapon, armor;
        int tab;
    };
    // With both flags set the weapons page wins: tab 0, not 3.
    for (Case c : {Case{true, false, 0}, Case{false, true, 3}, Case{true, true, 0}}) {
        // The flags are set before the load because the start screen reads them while it starts.
        // It opens the shop without a click and clears both, so a later plain load opens nothing.
        game::StartSceneController::showShopWeapon = c.weapon;
        game::StartSceneController::showShopArmor = c.armor;
        startScreen();
        ASSERT_NE(shop(), nullptr);
        EXPECT_EQ(openTab(*shop()), c.tab);
        EXPECT_FALSE(game::StartSceneController::showShopWeapon || game::StartSceneController::showShopArmor);
    }
}

// The tab row: every label fits inside its button, and the open tab reads as selected (the accent
// colour), not as a greyed-out button; the whole window fits the screen at 16:9 and at 4:3.
TEST_F(ShopWindowTest, TabsFitTheirTextsAndTheOpenOneReadsAsSelected) {
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{800, 600}}) {
        SCOPED_TRACE(screen.x);
        // The size is set before the scene loads, so the screen is laid out for it from the start.
        eng::Screen::set(static_cast<int>(screen.x), static_cast<int>(screen.y), 96);
        startScreen();
        auto& window = openShop(3);
        step(2);
        keepShot("shop-" + std::to_string(static_cast<int>(screen.x)));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            eng::Button& tab = *window.Tabs[static_cast<std::size_t>(i)];
            const auto* label = tab.gameObject().find("Face/Label")->get<eng::Text>();
            // Compares the width the text needs, not the width of its rectangle, and asks for 12
            // units to spare: a label 100 wide may need 88 at most.
            EXPECT_LE(label->preferredSize().x, label->gameObject().rectTransform()->rect().width - 12)
                << label->text();
            const auto button = tab.gameObject().rectTransform()->worldCorners();
            const auto text = label->gameObject().rectTransform()->worldCorners();
            EXPECT_GE(text[0].x, button[0].x);
            EXPECT_GE(text[0].y, button[0].y);
            EXPECT_LE(text[2].x, button[2].x);
            EXPECT_LE(text[2].y, button[2].y);
            // The open tab's button is not interactable, so this is the colour it draws in that
            // state, where a plain disabled tint would show.
            const eng::Color face = tab.targetGraphic()->drawColor();
            EXPECT_TRUE(
                testing_support::sameColor(face, i == 3 ? content::look::accent : content::look::secondary))
                << "face " << face.r << " " << face.g << " " << face.b << " " << face.a;
        }
        const auto corners = window.gameObject().find("Window")->rectTransform()->worldCorners();
        const auto canvas = window.gameObject().parent()->rectTransform()->rect();
        // The canvas has its origin in the middle, so its edges lie at plus and minus half its
        // size.
        EXPECT_GE(corners[0].x, -canvas.width / 2);
        EXPECT_LE(corners[2].x, canvas.width / 2);
        EXPECT_GE(corners[0].y, -canvas.height / 2);
        EXPECT_LE(corners[2].y, canvas.height / 2);
        // Drawn, the open tab's face is the accent colour.
        const auto corner = window.Tabs[3]->gameObject().rectTransform()->worldCorners();
        const float ppu = screen.y / 720;
        // Turns a point 16 units right of and 10 above the tab's lower left corner into a pixel.
        // The canvas is 720 units high, so at 800 x 600 a unit is 0.83 pixels, and the middle of
        // the canvas lands on pixel 400, 300.
        const eng::Vec2 inside = (corner[0] + eng::Vec2{16, 10}) * ppu + screen * 0.5f;
        EXPECT_TRUE(testing_support::sameColor(
            pixelAt(*render(), static_cast<int>(inside.x), static_cast<int>(inside.y)), content::look::accent,
            4.0f / 255));
    }
}

TEST_F(ShopWindowTest, PreferredWeaponRowIsClearedTwoFramesAfterTheShow) {
    startScreen();
    game::ShopCoinController::PreferWeaponID = 4;
    openShop(0);
    step();
    EXPECT_EQ(game::ShopCoinController::PreferWeaponID, 4) << "the rows read it while the tab opens";
    // One frame after the show the preference still stands, three frames after it is gone.
    // Clearing it any sooner would leave the rows nothing to scroll to.
    step(2);
    EXPECT_EQ(game::ShopCoinController::PreferWeaponID, -1);
}

TEST_F(ShopWindowTest, EveryOpenWindowHoldsTheBannerOffUntilItCloses) {
    startScreen();
    auto& first = openShop(1);
    // The block is a count and not a flag, so that closing one of two windows does not bring the
    // banner back under the other.
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), 1);
    // The not-enough-coins popup opens a second window of its own, on the coins page, that goes when
    // it closes, even at once.
    eng::GameObject& holder = make("NotEnoughCoin", first.gameObject().parent(), true);
    auto& popup = holder.add<game::Popup>();
    auto& notEnough = holder.add<game::NotEnoughCoinController>();
    notEnough.popup = popup;
    notEnough.GoToShop();
    step();
    auto windows = eng::findAll<game::ShopCoinController>();
    ASSERT_EQ(windows.size(), 2u);
    // The search lists the older window first, so the popup's own window is the second one.
    game::ShopCoinController& second = *windows[1];
    EXPECT_TRUE(second.DestroyOnClose);
    EXPECT_EQ(openTab(second), game::ShopCoinController::coinsTab);
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), 2);
    // Just one frame after its show and with no guard wait: a window that is destroyed on close
    // goes at once. The first window below is a plain one and needs the wait.
    second.close();
    step();
    EXPECT_EQ(eng::countLive<game::ShopCoinController>(), 1);
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), 1);
    pastCloseGuard();
    first.close();
    EXPECT_EQ(game::BannerAds::AdsPopupBlockVisibility(), 0);
}

}  // namespace
}  // namespace shop_test
