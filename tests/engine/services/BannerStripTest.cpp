// The window's banner strip, drawn in software and clicked through scripted input: its height and
// edge, its visibility, and taps reaching the stand-in's banner.
#include "engine/services/BannerStrip.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Objects.hpp"
#include "engine/services/AdLook.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/WindowVideoPresenter.hpp"
#include "engine/ui/Button.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using eng::services::BannerEvent;
using eng::services::BannerPosition;
using testing_support::UiTest;
namespace look = eng::services::ad_look;

bool same(Color a, Color b) {
    return testing_support::sameColor(a, b);
}

class BannerStripTest : public testing_support::UiTest {
protected:
    static eng::services::LocalAds& ads() {
        return dynamic_cast<eng::services::LocalAds&>(eng::services::ads());
    }

    /// A loaded banner at `position` and its strip.
    void showBanner(BannerPosition position) {
        ads().createBanner("unit", position, [this](BannerEvent e, const std::string&) {
            std::lock_guard lock(mutex_);
            events_.push_back(e);
        });
        ads().loadBanner({});
        ads().flushBannerEvents();
        eng::services::BannerStrip::create();
        step();
    }
    /// The banner events after it loaded.
    std::vector<BannerEvent> eventsAfterLoad() {
        ads().flushBannerEvents();
        std::lock_guard lock(mutex_);
        return {events_.begin() + 1, events_.end()};
    }
    void click(Vec2 screen) {
        play(eng::InputScript{}.mouseDown(0, screen).mouseUp(1, screen));
        step(2);
    }

private:
    std::mutex mutex_;
    std::vector<BannerEvent> events_;
};

struct HeightCase {
    const char* name;
    float dpi;
    BannerPosition position;
    int pixels;  // the banner's height on a 720-pixel screen at that density
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class BannerStripHeight : public BannerStripTest, public ::testing::WithParamInterface<HeightCase> {};

// The strip covers exactly the banner's rows along its edge, its hairline on the side of the game,
// and leaves the rest of the screen to the game.
TEST_P(BannerStripHeight, CoversTheBannersRows) {
    const HeightCase& c = GetParam();
    eng::Screen::set(1280, 720, c.dpi);
    showBanner(c.position);
    ASSERT_EQ(ads().bannerHeight(), c.pixels);
    auto frame = render();
    // Rows counted from the banner's edge inwards.
    auto row = [&](int fromEdge) {
        int yUp = c.position == BannerPosition::Bottom ? fromEdge : 719 - fromEdge;
        return UiTest::pixelAt(*frame, 4, yUp);
    };
    const Color game = UiTest::pixelAt(*frame, 4, 360);
    EXPECT_PRED2(same, row(0), look::kBannerFill);
    EXPECT_PRED2(same, row(c.pixels - 2), look::kBannerFill);
    EXPECT_PRED2(same, row(c.pixels - 1), look::kBannerEdge);
    EXPECT_PRED2(same, row(c.pixels), game);
}

INSTANTIATE_TEST_SUITE_P(Densities, BannerStripHeight,
                         ::testing::Values(HeightCase{"LowDensityBottom", 96, BannerPosition::Bottom, 54},
                                           HeightCase{"MediumDensityTop", 160, BannerPosition::Top, 50},
                                           HeightCase{"HighDensityBottom", 320, BannerPosition::Bottom, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hidden with the banner and back with it; nothing at all without a known density.
TEST_F(BannerStripTest, FollowsTheBannersVisibility) {
    showBanner(BannerPosition::Bottom);
    const Color game = UiTest::pixelAt(*render(), 4, 360);
    auto bottomRow = [&] { return UiTest::pixelAt(*render(), 4, 0); };
    ASSERT_PRED2(same, bottomRow(), look::kBannerFill);
    ads().hideBanner();
    step();
    EXPECT_PRED2(same, bottomRow(), game);
    EXPECT_FALSE(eng::findInScene("AdBanner/Layer")) << "a hidden strip takes no presses";
    ads().showBanner();
    step();
    EXPECT_PRED2(same, bottomRow(), look::kBannerFill);
    eng::Screen::set(1280, 720, 0);
    step();
    EXPECT_PRED2(same, bottomRow(), game);
}

// A click on the strip is a tap on the banner and goes no further; a click above it is the game's.
TEST_F(BannerStripTest, ClickTapsTheBannerAndNothingBelow) {
    auto& gameCanvas = canvas("Game", 100);
    auto& under = image("Under", gameCanvas.gameObject(), {}, {1280, 720}, Color::white()).gameObject();
    int gameClicks = 0;
    under.add<eng::Button>().onClick.addListener([&] { ++gameClicks; });
    showBanner(BannerPosition::Bottom);
    click({640, 20});
    EXPECT_THAT(eventsAfterLoad(), ::testing::ElementsAre(BannerEvent::Opened, BannerEvent::LeftApplication,
                                                          BannerEvent::Closed));
    EXPECT_EQ(gameClicks, 0);
    click({640, 100});
    EXPECT_EQ(gameClicks, 1);
    EXPECT_THAT(eventsAfterLoad(), ::testing::SizeIs(3));
}

// The game puts its popups under its top canvas; neither ad layer may ever be that canvas.
TEST_F(BannerStripTest, GameTopCanvasIsNeverAnAdLayer) {
    auto& game = canvas("Game", 5);
    ads().setPresenter(std::make_unique<eng::services::WindowVideoPresenter>());
    showBanner(BannerPosition::Bottom);
    ads().show(eng::services::kRewardedPlacement, [](auto) {});
    step();
    ASSERT_TRUE(eng::findInScene("AdVideo/Layer"));
    ASSERT_TRUE(eng::findInScene("AdBanner/Layer"));
    EXPECT_EQ(eng::Canvas::topmost(false), &game);
    EXPECT_EQ(eng::Canvas::topmost(true), &game);
}

}  // namespace
