// Which face the ad stand-in gets from the platform: its set answers headless, the overlay and the
// banner strip in a window (the offscreen video driver stands in for a display).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/Platform.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/services/Services.hpp"

namespace {
using eng::services::VideoResult;

// Starts a real platform, headless or with a window, and checks how the ad service treats a
// rewarded request in each. The helper returns the platform together with the list that the test's
// callback fills. Each test makes its request, steps the engine two frames, then looks at the
// answers and at the scene's objects by name. Both run with the same Skipped setting, so the
// headless flag alone makes the difference.
struct Started {
    std::unique_ptr<eng::Platform> platform;
    std::vector<VideoResult> answers;
};

std::optional<Started> start(bool headless) {
    eng::log::setQuiet(true);
    eng::PlatformOptions options;
    options.headless = headless;
    options.adAnswer = eng::services::AdAnswer::Skipped;
    Started s{eng::Platform::start(options), {}};
    // An empty result lets each caller decide: the headless test fails on it, the window test
    // skips.
    if (!s.platform) return std::nullopt;
    return s;
}

TEST(PlatformAds, HeadlessAnswersFromTheSetting) {
    auto s = start(true);
    ASSERT_TRUE(s);
    eng::services::ads().show(eng::services::kRewardedPlacement,
                              [&](VideoResult r) { s->answers.push_back(r); });
    s->platform->engine().step(2);
    EXPECT_THAT(s->answers, ::testing::ElementsAre(VideoResult::Skipped));
    EXPECT_FALSE(eng::findInScene("AdVideo"));
    EXPECT_FALSE(eng::findInScene("AdBanner"));
}

TEST(PlatformAds, WindowShowsTheVideoAndWaitsForThePlayer) {
    auto s = start(false);
    if (!s) GTEST_SKIP() << "no window could be opened: " << eng::Platform::lastError();
    EXPECT_TRUE(eng::findInScene("AdBanner"));
    eng::services::ads().show(eng::services::kRewardedPlacement,
                              [&](VideoResult r) { s->answers.push_back(r); });
    s->platform->engine().step(2);
    EXPECT_TRUE(eng::findInScene("AdVideo"));
    EXPECT_THAT(s->answers, ::testing::IsEmpty()) << "the window ignores the headless setting";
}

}  // namespace
