// The window's stand-in video, through the real engine and scripted clicks: how closing it answers,
// its real-time countdown, and its hold on the pointer and the game clock.
#include "engine/services/WindowVideoPresenter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/services/LocalAds.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Raycaster.hpp"
#include "support/UiTest.hpp"

namespace eng::services {
inline void PrintTo(VideoResult r, std::ostream* os) {
    *os << name(r);
}
}  // namespace eng::services

namespace {
using eng::Vec2;
using eng::services::VideoResult;
using eng::services::WindowVideoPresenter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kCentre{640, 360};  // screen centre: world and canvas origin
constexpr int kFramesPerSecond = 60;

class WindowVideoTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ads().setPresenter(std::make_unique<WindowVideoPresenter>());
    }
    static eng::services::LocalAds& ads() {
        return dynamic_cast<eng::services::LocalAds&>(eng::services::ads());
    }

    void request(std::string_view placement) {
        ads().show(placement, [this](VideoResult r) { answers.push_back(r); });
    }
    static eng::GameObject* overlay() { return eng::findInScene("AdVideo"); }
    /// The screen point at the centre of an object's rectangle.
    static Vec2 centreOf(const std::string& name) {
        eng::GameObject* o = eng::findInScene(name);
        if (!o) return {-1, -1};
        auto corners = o->rectTransform()->worldCorners();
        return (corners[0] + corners[2]) / 2 + kCentre;
    }
    /// Presses and releases at `screen`, then runs until the next poll has seen the click.
    void click(Vec2 screen) {
        play(eng::InputScript{}.mouseDown(0, screen).mouseUp(1, screen));
        step(3);
    }
    /// Runs until the video has shown for `seconds` of real time.
    void showFor(double seconds) { step(static_cast<int>(seconds * kFramesPerSecond)); }

    std::vector<VideoResult> answers;
};

struct CloseCase {
    const char* name;
    std::string_view placement;
    double closeAfter;  // real seconds
    float timeScale;
    std::optional<VideoResult> expected;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowVideoClose : public WindowVideoTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing answers once by how far the countdown got; the countdown runs on real time, also while
// the game clock stands still; afterwards the overlay is gone and further clicks change nothing.
TEST_P(WindowVideoClose, AnswersOnceByTheCountdown) {
    const CloseCase& c = GetParam();
    eng::Time::setTimeScale(c.timeScale);
    request(c.placement);
    showFor(c.closeAfter);
    ASSERT_TRUE(overlay());
    EXPECT_THAT(answers, IsEmpty()) << "the video waits for the player";
    const Vec2 close = centreOf("AdVideo/Layer/Panel/Close");
    click(close);
    if (!c.expected) {
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_TRUE(overlay()) << "an early press on the skip does not close the video";
        return;
    }
    EXPECT_THAT(answers, ElementsAre(*c.expected));
    EXPECT_FALSE(overlay());
    click(close);
    step(kFramesPerSecond * 6);
    EXPECT_THAT(answers, ElementsAre(*c.expected));
}

using eng::services::kRewardedPlacement;
using eng::services::kVideoPlacement;
constexpr double kLength = WindowVideoPresenter::kLengthSeconds;
constexpr double kSkipDelay = WindowVideoPresenter::kSkipDelaySeconds;

INSTANTIATE_TEST_SUITE_P(
    Closing, WindowVideoClose,
    ::testing::Values(
        CloseCase{"RewardedClosedEarlySkips", kRewardedPlacement, 0.5, 1, VideoResult::Skipped},
        CloseCase{"RewardedClosedJustBeforeTheEndSkips", kRewardedPlacement, kLength - 0.2, 1,
                  VideoResult::Skipped},
        CloseCase{"RewardedClosedAfterTheCountdownFinishes", kRewardedPlacement, kLength + 0.2, 1,
                  VideoResult::Finished},
        CloseCase{"RewardedCountsDownWhileTheGameIsStopped", kRewardedPlacement, kLength + 0.2, 0,
                  VideoResult::Finished},
        CloseCase{"VideoCannotBeSkippedAtFirst", kVideoPlacement, kSkipDelay - 0.5, 1, std::nullopt},
        CloseCase{"VideoSkippedAfterTheDelay", kVideoPlacement, kSkipDelay + 0.2, 0, VideoResult::Skipped},
        CloseCase{"VideoClosedAfterTheCountdownFinishes", kVideoPlacement, kLength + 0.2, 1,
                  VideoResult::Finished}),
    [](const auto& info) { return std::string(info.param.name); });

// A request made while a video shows gets its own video, countdown and answer once the first ends.
TEST_F(WindowVideoTest, QueuedRequestGetsAFreshCountdown) {
    request(kRewardedPlacement);
    request(kRewardedPlacement);
    showFor(kLength + 0.5);
    click(centreOf("AdVideo/Layer/Panel/Close"));
    ASSERT_THAT(answers, ElementsAre(VideoResult::Finished));
    ASSERT_TRUE(overlay()) << "the second video shows";
    click(centreOf("AdVideo/Layer/Panel/Close"));
    EXPECT_THAT(answers, ElementsAre(VideoResult::Finished, VideoResult::Skipped));
}

// While the video shows, presses anywhere, the panel included, reach nothing below; once it is
// closed the game's button works again.
TEST_F(WindowVideoTest, OverlayTakesEveryPress) {
    auto& gameCanvas = canvas("Game", 100);
    auto& under = image("Under", gameCanvas.gameObject(), {}, {1280, 720}, eng::Color::white()).gameObject();
    int gameClicks = 0;
    under.add<eng::Button>().onClick.addListener([&] { ++gameClicks; });
    request(kRewardedPlacement);
    step();
    for (Vec2 p : {Vec2{20, 20}, kCentre, centreOf("AdVideo/Layer/Panel/Title"), Vec2{1260, 700}}) {
        EXPECT_NE(eng::Raycaster::raycast(p)->gameObject().name(), "Under") << p.x << "," << p.y;
        click(p);
    }
    EXPECT_EQ(gameClicks, 0);
    click(centreOf("AdVideo/Layer/Panel/Close"));
    ASSERT_THAT(answers, ElementsAre(VideoResult::Skipped));
    click({20, 20});
    EXPECT_EQ(gameClicks, 1);
}

// A destroyed overlay still answers its request, once, as a failure.
TEST_F(WindowVideoTest, LostOverlayAnswersFailed) {
    request(kRewardedPlacement);
    step();
    eng::destroy(overlay());
    step(3);
    EXPECT_THAT(answers, ElementsAre(VideoResult::Failed));
    EXPECT_FALSE(eng::Engine::current().gameClockHeld()) << "a lost video gives the game its time back";
}

// The game stands still behind the video, as an app behind a full-screen one does, and plays on
// once it is closed; the time scale is left as it was.
TEST_F(WindowVideoTest, NoGameTimePassesWhileTheVideoShows) {
    step();
    request(kRewardedPlacement);
    step();
    const float before = eng::Time::time();
    showFor(1);
    EXPECT_FLOAT_EQ(eng::Time::time(), before);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    click(centreOf("AdVideo/Layer/Panel/Close"));
    ASSERT_THAT(answers, ElementsAre(VideoResult::Skipped));
    step(10);
    EXPECT_GT(eng::Time::time(), before);
}

}  // namespace
