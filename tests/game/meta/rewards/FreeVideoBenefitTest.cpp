// The daily free-video ladder through its real popup: three paid steps a local day, a fourth refused,
// the next day's new start, a panel out of date, and videos not watched or answering too late.
#include <string>

#include "engine/core/Objects.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"
#include "tests/game/meta/shop/ShopTest.hpp"

namespace shop_test {
namespace {

using game::FreeVideoBenefitController;
using game::GamePref;

constexpr std::int64_t kDayMs = 86'400'000;

class FreeVideoBenefitTest : public ShopTest {
protected:
    /// The panel the popup shows: 1, 2 or 3, 0 for none or several.
    static int panel(const FreeVideoBenefitController& ladder) {
        const bool on[] = {ladder.Content1->activeSelf(), ladder.Content2->activeSelf(),
                           ladder.Content3->activeSelf()};
        int shown = 0;
        // The first active panel gives its number and a second turns shown to -1, which a third
        // keeps. With panels 1 and 3 on, shown goes 1, then -1, and the result is 0, so an overlap
        // never passes for a valid panel.
        for (int i = 0; i < 3; ++i)
            if (on[i]) shown = shown ? -1 : i + 1;
        return shown < 0 ? 0 : shown;
    }
    // Needs a step left today, so the check of a fourth step calls ShowNotification directly
    // instead.
    FreeVideoBenefitController& open() {
        EXPECT_TRUE(FreeVideoBenefitController::isAvailable());
        FreeVideoBenefitController* ladder = FreeVideoBenefitController::ShowNotification();
        EXPECT_NE(ladder, nullptr);
        step(2);
        return *ladder;
    }
    /// Taps the watch button of the panel shown and lets the video answer.
    void watch(FreeVideoBenefitController& ladder) {
        const int shown = panel(ladder);
        eng::GameObject* content = shown == 1   ? ladder.Content1.get()
                                   : shown == 2 ? ladder.Content2.get()
                                                : ladder.Content3.get();
        click(*content->find("Watch"));
        step(4);
    }
    // Both currencies and the step count go into one string, so a single comparison also catches a
    // prize paid in the wrong currency or a step counted without its prize.
    static std::string balances() {
        return std::to_string(GamePref::getCoin()) + " coins, " + std::to_string(GamePref::getDiamond()) +
               " diamonds, " + std::to_string(FreeVideoBenefitController::count()) + " steps";
    }
};

TEST_F(FreeVideoBenefitTest, ThreeStepsADayThenNoneUntilTheNextDay) {
    auto& ads = ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    startScreen();
    auto& ladder = open();
    step(30);
    keepForLooking(*render(), "free-video-ladder");
    // The date is stored by the time the popup is open, before any video is watched.
    EXPECT_EQ(eng::store().getString(FreeVideoBenefitController::FreeVideoBenefitKey),
              eng::LocalClock::today());
    EXPECT_EQ(panel(ladder), 1);
    // Index 2 is read below, so a shorter list has to stop the test here.
    for (const auto* texts : {&ladder.Coin1Text, &ladder.Diamond2Text, &ladder.Coin3Text})
        ASSERT_EQ(texts->size(), 3u);
    EXPECT_EQ(ladder.Coin1Text[0]->text(), "+200");
    EXPECT_EQ(ladder.Diamond2Text[2]->text(), "+20");
    EXPECT_EQ(ladder.Coin3Text[1]->text(), "+500");

    watch(ladder);
    EXPECT_EQ(balances(), "200 coins, 0 diamonds, 1 steps");
    EXPECT_EQ(panel(ladder), 2);
    watch(ladder);
    EXPECT_EQ(balances(), "200 coins, 20 diamonds, 2 steps");
    EXPECT_EQ(panel(ladder), 3);
    // The plain reference must not be used once the popup is destroyed; this Ref turns false then
    // and can still be asked.
    eng::Ref<FreeVideoBenefitController> kept(ladder);
    watch(ladder);
    EXPECT_EQ(balances(), "700 coins, 20 diamonds, 3 steps");
    step(30);
    EXPECT_FALSE(kept) << "the popup closed and went";
    EXPECT_FALSE(FreeVideoBenefitController::isAvailable());

    // A fourth: the popup opened anyway shows the last step, and its button pays nothing.
    auto& again = *FreeVideoBenefitController::ShowNotification();
    step(2);
    EXPECT_EQ(panel(again), 3);
    // Taken after three videos have been shown, so the comparison below measures just the extra
    // press.
    const auto videos = ads.calls().of("show").size();
    again.Button3Clicked();
    step(4);
    EXPECT_EQ(ads.calls().of("show").size(), videos) << "no video for a step already taken";
    EXPECT_EQ(balances(), "700 coins, 20 diamonds, 3 steps");

    // The next local day starts over.
    eng::LocalClock::setOverride(kNow + kDayMs);
    auto& tomorrow = open();
    EXPECT_EQ(FreeVideoBenefitController::count(), 0);
    EXPECT_EQ(panel(tomorrow), 1);
    watch(tomorrow);
    // The 700 coins carried over plus the first step's 200 make 900, while the count starts again
    // and reaches 1.
    EXPECT_EQ(balances(), "900 coins, 20 diamonds, 1 steps");
}

TEST_F(FreeVideoBenefitTest, APanelFromYesterdayPaysNothingAndShowsTodaysStep) {
    ShopTest::ads(eng::services::AdAnswer::Ready, 1);
    startScreen();
    auto& ladder = open();
    watch(ladder);
    ASSERT_EQ(panel(ladder), 2);
    eng::LocalClock::setOverride(kNow + kDayMs);
    // The panel still offers step 2, but the date has changed under it. The press pays no
    // diamonds; afterwards the count reads 0, panel 1 is back and yesterday's 200 coins stay.
    ladder.Button2Clicked();
    step(4);
    EXPECT_EQ(balances(), "200 coins, 0 diamonds, 0 steps");
    EXPECT_EQ(panel(ladder), 1);
}

TEST_F(FreeVideoBenefitTest, OnlyAVideoWatchedToTheEndToALiveLadderPays) {
    for (auto answer : {eng::services::AdAnswer::Skipped, eng::services::AdAnswer::Failed,
                        eng::services::AdAnswer::NotReady}) {
        ShopTest::ads(answer, 1);
        startScreen();
        auto& ladder = open();
        watch(ladder);
        // No pass pays anything, so each one can compare with zero without a reset in between.
        EXPECT_EQ(balances(), "0 coins, 0 diamonds, 0 steps");
        EXPECT_EQ(panel(ladder), 1);
    }
    ShopTest::ads(eng::services::AdAnswer::Ready, 30);
    startScreen();
    auto& ladder = open();
    // Pressed directly because watch() would run steps before the hide. The popup closes while the
    // video is still pending, and 60 steps then cover both the closing and the late answer, which
    // finds no ladder to pay.
    ladder.Button1Clicked();
    ladder.Popup->hide();
    step(60);
    EXPECT_EQ(eng::countLive<FreeVideoBenefitController>(), 0) << "closed, it went";
    EXPECT_EQ(balances(), "0 coins, 0 diamonds, 0 steps");
}

}  // namespace
}  // namespace shop_test
