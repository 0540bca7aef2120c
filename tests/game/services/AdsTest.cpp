// Advertising as the game uses it: the banner's visibility over the scene's switch and the windows
// that hold it off, its events carried from the service's thread, the 90 s between full-screen
// videos, the one waiting rewarded-video callback, and the banner-safe panel's inset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "game/services/ads/BannerAds.hpp"
#include "game/services/ads/InterstitialAds.hpp"
#include "game/services/ads/MobileAdsInitialize.hpp"
#include "game/services/ads/RectTransformResizeByAds.hpp"
#include "game/services/ads/VideoRewardAds.hpp"
#include "game/services/facade/GlobalFunction.hpp"
#include "support/ServiceStatics.hpp"
#include "support/UiTest.hpp"

namespace {

using eng::services::AdAnswer;
using eng::services::LocalAds;
using game::BannerAds;

class AdsTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testing_support::resetServiceStatics();
        use(AdAnswer::Ready, 2);
    }
    /// Installs an ad stand-in answering this way `frames` polls after a video starts.
    LocalAds& use(AdAnswer answer, int frames) {
        eng::services::ServiceSet set;
        auto local = std::make_unique<LocalAds>(eng::services::LocalAdsOptions{answer, frames, true});
        // Taken before the move below, which leaves `local` null.
        ads_ = local.get();
        set.ads = std::move(local);
        eng::services::install(std::move(set));
        return *ads_;
    }
    LocalAds& ads() { return *ads_; }
    /// Lets the banner thread raise what it was asked, then runs what it handed to the main thread.
    void deliverBannerEvents() {
        // The order matters: the flush puts the work into the main thread's queue and the drain
        // runs it. Draining first would find nothing to run.
        ads().flushBannerEvents();
        game::GlobalFunction::ExecuteOnMainThread().drain();
    }
    /// Starts the service with its banner and lets the banner load.
    void startBanner() {
        game::MobileAdsInitialize::init();
        deliverBannerEvents();
    }

private:
    LocalAds* ads_ = nullptr;
};

TEST_F(AdsTest, BannerShowsOnlyWhereTheSceneAllowsItAndNoWindowHoldsItOff) {
    startBanner();
    struct Case {
        bool scene;
        int windows;
        bool visible;
    };
    // Each row starts from the state the row before left, so the list tests the changes too. The
    // last row repeats the second after counts of 1, 2 and 1 and expects the banner back: passing
    // 0 has to clear what earlier calls held, since merely adding it would leave the banner
    // hidden.
    for (Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 1, false}, Case{true, 2, false},
                   Case{false, 1, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.windows);
        BannerAds::AdsSceneVisibility(c.scene);
        BannerAds::AdsPopupBlockVisibility(c.windows);
        EXPECT_EQ(ads().bannerVisible(), c.visible);
        EXPECT_EQ(BannerAds::isBannerVisible(), c.visible);
    }
    // Windows count up and down; closing more than were opened never goes below none.
    BannerAds::AdsPopupBlockVisibility(-3);
    EXPECT_EQ(BannerAds::AdsPopupBlockVisibility(), 0);
    EXPECT_TRUE(ads().bannerVisible());
}

// Calls made before the start are remembered but send nothing to the service. The window count
// goes to 2 and back to 0, so only the scene's switch is left to decide when the banner loads.
TEST_F(AdsTest, NothingHappensToTheBannerBeforeTheServiceStarts) {
    BannerAds::AdsSceneVisibility(true);
    BannerAds::AdsPopupBlockVisibility(2);
    BannerAds::AdsPopupBlockVisibility(0);
    EXPECT_TRUE(ads().calls().of("showBanner").empty());
    EXPECT_TRUE(ads().calls().of("hideBanner").empty());
    // Started later, the scene's switch set before decides once the banner loaded.
    startBanner();
    EXPECT_TRUE(ads().bannerVisible());
}

TEST_F(AdsTest, ABannerLoadingWhileAWindowIsOpenIsHiddenAtOnceAndShownWhenItCloses) {
    BannerAds::AdsSceneVisibility(true);
    BannerAds::AdsPopupBlockVisibility(1);
    startBanner();
    EXPECT_FALSE(ads().bannerVisible());
    // adsShowed turns true with the loading, even though the window keeps the banner out of sight.
    // It can't stand in for isBannerVisible().
    EXPECT_TRUE(BannerAds::adsShowed);
    BannerAds::AdsPopupBlockVisibility(0);
    EXPECT_TRUE(ads().bannerVisible());
}

TEST_F(AdsTest, BannerEventsOnlyQueueWorkForTheMainThread) {
    eng::log::Capture log;
    BannerAds::AdsSceneVisibility(true);
    // Not startBanner(), which would also drain the queue and so hide the gap between an event
    // being raised and being acted on.
    game::MobileAdsInitialize::init();
    int panelsRefreshed = 0;
    eng::GameObject& owner = make("Listener");
    BannerAds::OnVisiblilityChange().addListener(owner, [&] { ++panelsRefreshed; });
    // The first flush delivers the loading. The tap then raises opened, leaving and closed, which
    // the second flush delivers. All of it must still be waiting in the queue at the checks below.
    ads().flushBannerEvents();
    ads().tapBanner();
    ads().flushBannerEvents();
    EXPECT_FALSE(BannerAds::adsShowed) << "nothing acts on the service's thread";
    EXPECT_EQ(panelsRefreshed, 0);
    EXPECT_FALSE(game::GlobalFunction::ExecuteOnMainThread().empty());
    game::GlobalFunction::ExecuteOnMainThread().drain();
    EXPECT_TRUE(BannerAds::adsShowed);
    // Four events were handled but only two told the listeners, so neither the loading nor leaving
    // the application counts as a change here.
    EXPECT_EQ(panelsRefreshed, 2) << "opened and closed";
    for (const char* line : {"HandleAdLoaded event received", "HandleAdOpened event received",
                             "HandleOnAdLeavingApplication event received", "HandleAdClosed event received"})
        EXPECT_TRUE(log.contains(line, eng::log::Level::Info)) << line;
}

TEST_F(AdsTest, StartingTheServiceTwiceMakesOneBanner) {
    game::MobileAdsInitialize::init();
    game::MobileAdsInitialize::init();
    eng::GameObject& first = make("First");
    first.add<game::MobileAdsInitialize>();
    // The component acts and removes itself during a frame, so the records and the missing
    // component can only be checked after this step.
    step();
    EXPECT_EQ(ads().calls().of("init").size(), 1u);
    EXPECT_EQ(ads().calls().of("createBanner").size(), 1u);
    EXPECT_EQ(first.get<game::MobileAdsInitialize>(), nullptr) << "it removes itself";
}

// The waits add up to 89 s (refused), 90.1 s (shown), then 88.9 s (refused) and 90.1 s (shown),
// plus a few frames each. A refused try must not restart the count, or the 1.1 s and 1.2 s waits
// would be refused as well.
TEST_F(AdsTest, FullScreenVideosAreNinetySecondsApartAndNoneComesInTheFirstNinety) {
    auto shownAfter = [&](double seconds) {
        // The small tolerance in the loop keeps rounding in the summed frame times from costing
        // one more frame.
        const double until = eng::Time::realtimeSinceStartup() + seconds;
        while (eng::Time::realtimeSinceStartup() < until - 1e-6) step();
        const bool shown = game::InterstitialAds::LimitedShow();
        step(3);  // the stand-in's video ends
        return shown;
    };
    EXPECT_FALSE(shownAfter(89)) << "89 s after start";
    EXPECT_TRUE(shownAfter(1.1)) << "90 s after start";
    EXPECT_FALSE(shownAfter(88.9)) << "89 s after the last";
    EXPECT_TRUE(shownAfter(1.2)) << "90 s after the last";
    const double last = game::InterstitialAds::lastAdsOpenTime();
    use(AdAnswer::NotReady, 0);
    // 200 s is well past the gap, so only the missing video can be the cause. The time of the last
    // video stays as it was, so a failed try costs the player no new wait.
    EXPECT_FALSE(shownAfter(200)) << "no video ready";
    EXPECT_EQ(game::InterstitialAds::lastAdsOpenTime(), last);
    EXPECT_FALSE(game::InterstitialAds::show());
}

TEST_F(AdsTest, OneWaitingRewardedCallbackAnsweredOnceTrueOnlyForTheWholeVideo) {
    struct Case {
        AdAnswer answer;
        bool heard;
    };
    for (Case c :
         {Case{AdAnswer::Ready, true}, Case{AdAnswer::Skipped, false}, Case{AdAnswer::Failed, false}}) {
        // The video answers after three polls, so the second request, made one frame later,
        // arrives while the first is still waiting.
        use(c.answer, 3);
        // Lists rather than flags, so that a callback answered twice would show. The replaced
        // callback hears nothing at all, not even false.
        std::vector<bool> first, second;
        game::GlobalFunction::itemVideoRewardAds({}, [&](bool r) { first.push_back(r); });
        step();
        game::GlobalFunction::itemVideoRewardAds({}, [&](bool r) { second.push_back(r); });
        step(20);
        EXPECT_TRUE(first.empty()) << "the newer request took the callback over";
        EXPECT_EQ(second, std::vector<bool>{c.heard});
    }
    // No video ready: false at once, before the request returns, and a request made from inside
    // that answer keeps its own callback.
    use(AdAnswer::NotReady, 0);
    std::vector<bool> heard;
    bool started = false;
    game::GlobalFunction::itemVideoRewardAds(
        [&] { started = true; },
        [&](bool r) {
            heard.push_back(r);
            // Only the first answer makes the nested request. That request is answered at once
            // too, so both false values are in the list before the outer call returns and no frame
            // has to run.
            if (heard.size() == 1)
                game::VideoRewardAds::showVideo([&](bool again) { heard.push_back(again); });
        });
    // The start callback runs even when no video is ready, so it is no promise that one will play.
    EXPECT_TRUE(started);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(AdsTest, BannerSafePanelLeavesRoomForTheBannerByItsDensityRule) {
    struct Case {
        const char* name;
        int screenHeight;
        float dpi;
        float canvasHeight;
        // A margin in canvas units that is taken off the banner's height; the inset stops at 0
        // when the margin is the larger.
        float freeSize;
        float inset;
    };
    // Height in dp is pixels * 160 / dpi, and the banner's dp turn back into pixels by dpi / 160.
    // 1920 px at 480 dpi are 640 dp, so 50 dp * 3 = 150. 720 px at 96 dpi are 1200 dp, which takes
    // a 90 dp banner: 90 * 0.6 = 54. At 160 dpi, 720 dp still takes 50 dp, and a margin of 20
    // leaves 30.
    const Case cases[] = {
        {"phone, 640 dp: a 50 dp banner", 1920, 480, 1920, 0, 150},
        {"halves go to even: 62.5 px is 62", 800, 200, 800, 0, 62},
        {"the canvas scales the pixels", 720, 96, 720, 0, 54},
        {"a margin taken off", 720, 160, 720, 20, 30},
        {"a margin larger than the banner", 720, 160, 720, 80, 0},
        {"unknown density", 720, 0, 720, 0, 0},
        {"no screen", 0, 160, 720, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Screen::set(1080, c.screenHeight, c.dpi);
        eng::Canvas& canvas = this->canvas("Canvas");
        canvas.gameObject().get<eng::CanvasScaler>()->setReferenceResolution({1080, c.canvasHeight});
        eng::GameObject& panel = make("Safe", &canvas.gameObject(), true);
        // Stretched over its parent with no extra size, the panel starts with both offsets at 0.
        // The lower offset is then the inset itself, and the upper one staying 0 shows that only
        // the bottom edge moved.
        panel.rectTransform()->setAnchors({0, 0}, {1, 1});
        panel.rectTransform()->setSizeDelta({0, 0});
        panel.add<game::RectTransformResizeByAds>().freeSize = c.freeSize;
        step(2);
        EXPECT_NEAR(panel.rectTransform()->offsetMin().y, c.inset, 0.01f);
        EXPECT_EQ(panel.rectTransform()->offsetMax().y, 0);
        eng::destroy(canvas.gameObject());
        step();
    }
}

}  // namespace
