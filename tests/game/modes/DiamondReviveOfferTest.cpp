// The diamond revive offer: its price written at creation, ten diamonds buying one revive (once per
// opening, hidden a short moment later), too few shaking the diamond counters, the countdown ending it.
#include <algorithm>

#include "content/Content.hpp"
#include "content/anim/UiClips.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/shop/DiamondController.hpp"
#include "game/modes/menus/SaveMeMenuController2.hpp"
#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"
#include "support/UiTest.hpp"

namespace {

namespace ui = content::ui;
using ui::at;
using ui::fill;

class DiamondReviveOfferTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        content::registerAll();
    }
    void TearDown() override {
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    /// A screen with a diamond counter and the offer, laid out as a match panel would be.
    void build(int diamonds) {
        game::GamePref::addDiamond(diamonds);
        loadScene([this](eng::Scene&) {
            ui::Canvases c = ui::canvases();
            auto& view = ui::rect(*c.hud, "Diamonds", at({1, 1}, {-140, -56}, {200, 60}))
                             .add<game::DiamondController>();
            view.textNumber = ui::label(view.gameObject(), "Text", {}, "0", 30, eng::Color::white(), fill());
            counter = view;

            eng::GameObject& root = ui::rect(*c.safe, "SaveMeMenu2", fill());
            root.add<eng::Animator>().controller = content::popupAnimator("", "Panel");
            auto& menu = root.add<game::SaveMeMenuController2>();
            eng::GameObject& panel = ui::rect(root, "Panel", at({0.5f, 0.5f}, {0, 0}, {560, 470}));
            ui::label(ui::rect(panel, "Time", at({0.5f, 1}, {0, -150}, {120, 120})), "Value", {}, "00:10", 30,
                      eng::Color::white(), fill());
            menu.DiamondNumber = ui::label(panel, "Price", {}, "", 30, eng::Color::white(),
                                           at({0.5f, 0.5f}, {0, -40}, {200, 60}));
            offer = menu;
        });
        step(2);
        offer->onBuyComplete.addListener([this] { ++revived; });
        offer->onClose.addListener([this] { ++closed; });
    }
    std::string price() const { return offer->DiamondNumber->text(); }
    std::string shown() const { return counter->textNumber->text(); }

    eng::Ref<game::SaveMeMenuController2> offer;
    eng::Ref<game::DiamondController> counter;
    int revived = 0;
    int closed = 0;
};

TEST_F(DiamondReviveOfferTest, TenDiamondsBuyOneReviveThatHidesShortlyAfter) {
    build(10);
    EXPECT_EQ(price(), "10");
    offer->startUI();
    step(30);
    offer->buyByDiamond();
    offer->buyByDiamond();  // a second tap of the same opening
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(game::GamePref::getDiamond(), 0);
    // The counter counts to the new balance from the next frame on (down at once).
    step(2);
    EXPECT_EQ(shown(), "0");
    // Up for its hide animation, then gone: 0.3 s of game time.
    step(11);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    step(8);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    offer->closeMenu();
    EXPECT_EQ(closed, 0);
}

// A payment that the store refuses (another program holds it) buys nothing; the same tap revives once
// the store takes it.
TEST_F(DiamondReviveOfferTest, APaymentTheStoreRefusesBuysNothing) {
    testing_support::TempDir dir;
    eng::setStore(eng::PreferenceStore::open(dir.path()));
    build(10);
    offer->startUI();
    step(30);
    eng::store().setBusyTimeout(std::chrono::milliseconds(20));
    {
        testing_support::StoreLockHolder other(eng::store().file());
        ASSERT_TRUE(other.held());
        offer->buyByDiamond();
        step(1);
        EXPECT_EQ(revived, 0);
        EXPECT_EQ(game::GamePref::getDiamond(), 10);
        EXPECT_TRUE(offer->gameObject().activeSelf());
    }
    offer->buyByDiamond();
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(game::GamePref::getDiamond(), 0);
    eng::setStore(eng::PreferenceStore::inMemory());
}

TEST_F(DiamondReviveOfferTest, TooFewDiamondsShakeTheCountersAndChangeNothingElse) {
    build(9);
    offer->startUI();
    step(30);
    const eng::Vec3 home = counter->transform().localPosition();
    const float before = offer->counter()->currentTime();
    offer->buyByDiamond();
    float moved = 0;
    for (int i = 0; i < 20; ++i) {
        step(1);
        moved = std::max(moved, (counter->transform().localPosition() - home).xy().length());
    }
    EXPECT_GT(moved, 0.5f) << "the counter shakes";
    EXPECT_LE(moved, 8 * 1.5f);
    step(30);
    EXPECT_EQ(counter->transform().localPosition(), home) << "and settles where it was";
    EXPECT_EQ(game::GamePref::getDiamond(), 9);
    EXPECT_EQ(revived + closed, 0);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_LT(offer->counter()->currentTime(), before) << "the countdown keeps running";
}

TEST_F(DiamondReviveOfferTest, CountdownRunningOutClosesWithoutARevive) {
    build(50);
    offer->startUI();
    step(10 * 60 + 5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(revived, 0);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    offer->buyByDiamond();
    EXPECT_EQ(game::GamePref::getDiamond(), 50) << "a tap after the close charges nothing";
    EXPECT_EQ(revived, 0);
}

}  // namespace
