#pragma once
// Fixture for the shop window and the counters: the real start screen headless on a fresh store, the
// video stand-in answering as each test asks, and clicks on the screen's own buttons.
#include <memory>
#include <optional>

#include "content/Content.hpp"
#include "engine/core/LocalClock.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/Services.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/scenes/StartSceneController.hpp"
#include "game/meta/shop/ShopCoinController.hpp"
#include "support/ServiceStatics.hpp"
#include "support/UiTest.hpp"

namespace shop_test {

class ShopTest : public testing_support::UiTest {
protected:
    /// 15 January 2023, noon UTC.
    static constexpr std::int64_t kNow = 1'673'784'000'000;

    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
        eng::LocalClock::setOverride(kNow);
        eng::TextFormat::setGroupSeparator(",");
        testing_support::resetServiceStatics();
        game::ShopCoinController::PreferWeaponID = -1;
        content::registerAll();
    }
    void TearDown() override {
        eng::LocalClock::setOverride(std::nullopt);
        eng::TextFormat::setGroupSeparator(std::nullopt);
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    /// The video stand-in answers this way, `frames` polls after a video starts; returns it.
    static eng::services::LocalAds& ads(eng::services::AdAnswer answer, int frames = 2) {
        eng::services::LocalAdsOptions options;
        options.answer = answer;
        options.answerFrames = frames;
        eng::services::ServiceSet set;
        auto local = std::make_unique<eng::services::LocalAds>(options);
        eng::services::LocalAds& ref = *local;
        set.ads = std::move(local);
        eng::services::install(std::move(set));
        return ref;
    }

    /// Loads the start screen and lets it start.
    void startScreen() {
        ASSERT_TRUE(eng::Scenes::loadNow("StartScene"));
        step(2);
    }
    /// Clicks the middle of the object's rectangle (on a 1280 x 720 screen) and lets the click land.
    void click(const eng::GameObject& target) {
        const auto corners = target.rectTransform()->worldCorners();
        const eng::Vec2 centre = (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
        play(eng::InputScript{}.mouseDown(0, centre).mouseUp(1, centre));
        step(3);
    }
    /// The start screen's shop window on tab `tab`, shown and started.
    game::ShopCoinController& showShop(int tab) {
        auto* controller = eng::findFirst<game::StartSceneController>();
        game::ShopCoinController* window = game::ShopCoinController::openOrCreate(controller->shopCoin);
        window->show(tab);
        step();
        return *window;
    }
    /// How many analytics events of that text were sent.
    static int analyticsCount(std::string_view text) {
        auto& analytics = dynamic_cast<eng::services::LocalAnalytics&>(eng::services::analytics());
        int n = 0;
        for (const auto& call : analytics.calls().of("event")) n += call["text"] == text;
        return n;
    }
    /// Two fingers tap the middle of the object in the same frame.
    void tapTwiceInOneFrame(const eng::GameObject& target) {
        const auto corners = target.rectTransform()->worldCorners();
        const eng::Vec2 centre = (corners[0] + corners[2]) * 0.5f + eng::Vec2{640, 360};
        play(eng::InputScript{}
                 .fingerDown(0, 0, centre)
                 .fingerDown(0, 1, centre)
                 .fingerUp(1, 0, centre)
                 .fingerUp(1, 1, centre));
        step(3);
    }
    /// The shop window of the scene, or null.
    static game::ShopCoinController* shop() { return eng::findFirst<game::ShopCoinController>(); }
    /// The page the window shows: the one active panel's tab number, -1 for none or several.
    static int openTab(const game::ShopCoinController& window) {
        int open = -1;
        for (std::size_t i = 0; i < window.Panels.size(); ++i) {
            if (!window.Panels[i]->activeSelf()) continue;
            if (open >= 0) return -1;
            open = static_cast<int>(i);
        }
        return open;
    }
    /// Lets the close guard's half second of real time pass.
    void pastCloseGuard() { step(32); }
};

}  // namespace shop_test
